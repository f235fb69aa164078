#pragma once
// Shared by the libFuzzer targets: a property that does not hold stops the run
// with the input written out, as a crash would.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace fuzz {

// the input of the current run, shown when a property fails
inline QByteArray &currentInput()
{
    static QByteArray input;
    return input;
}

[[noreturn]] inline void fail(const QString &what)
{
    const QByteArray &in = currentInput();
    std::fprintf(stderr, "PROPERTY FAILED: %s\ninput (%lld bytes, base64): %s\n", what.toUtf8().constData(),
                 static_cast<long long>(in.size()), in.toBase64().constData());
    std::fflush(stderr);
    std::abort();
}

inline void check(bool holds, const QString &what)
{
    if (!holds)
        fail(what);
}

inline QString show(const QJsonValue &v)
{
    if (v.isUndefined())
        return QStringLiteral("(absent)");
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
}

} // namespace fuzz

// Each target defines run(); the entry point keeps the input for fail().
void run(const QByteArray &input);

// the zone of the tests, so that a found input reads the same everywhere
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("TZ", "Asia/Jakarta", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::currentInput() = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    run(fuzz::currentInput());
    return 0;
}

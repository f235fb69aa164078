#pragma once
#include "support/readers.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

// What the writers' tests share: an empty documents folder per test, broken
// documents folders, and the text of each PDF page.
namespace fixture {

inline QString documents()
{
    return TestEnv::get().documents.dir.path();
}

inline void reset()
{
    TestEnv &env = TestEnv::get();
    env.notifier.clear();
    env.opener.opened.clear();
    env.opener.fails = false;
    env.documents.unavailable = false;
    services::setDocumentsFolder(&env.documents);
    QDir dir(documents());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        dir.remove(name);
}

inline QStringList files()
{
    return QDir(documents()).entryList(QDir::Files | QDir::Hidden);
}

// A folder that cannot be written: its path runs through a plain file.
class BlockedDocuments : public DocumentsFolder
{
public:
    QTemporaryDir dir;
    QString inner;
    explicit BlockedDocuments(const QString &below = QStringLiteral("docs"))
    {
        QFile f(dir.filePath(QStringLiteral("plain")));
        f.open(QIODevice::WriteOnly);
        f.write("x");
        inner = below;
    }
    QString path() const override
    {
        return dir.filePath(QStringLiteral("plain") + (inner.isEmpty() ? QString() : "/" + inner));
    }
};

// pdftotext of each page, in order
inline QStringList pdfPageTexts(const QString &text)
{
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// the line of the text that holds `needle`, split at runs of blanks
inline QStringList columnsOfLine(const QString &text, const QString &needle)
{
    for (const QString &line : text.split(u'\n'))
        if (line.contains(needle))
            return line.trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}")));
    return {};
}

// words with their boxes (pdftotext -bbox), for checking alignments
struct Word
{
    QString text;
    double xMin, xMax, yMin;
};
inline QList<Word> pdfWords(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    QList<Word> words;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append(
            {m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}
inline Word word(const QList<Word> &words, const QString &text)
{
    for (const Word &w : words)
        if (w.text == text)
            return w;
    return {QString(), -1, -1, -1};
}

// After a failed export: the toast, the overlay closed, nothing opened.
#define EXPECT_EXPORT_FAILED()                                                                               \
    do {                                                                                                     \
        auto &env_ = TestEnv::get();                                                                         \
        QCOMPARE(env_.notifier.toasts.size(), 1);                                                            \
        QCOMPARE(env_.notifier.lastToast().title, QStringLiteral("Error"));                                  \
        QVERIFY(!env_.notifier.lastToast().message.isEmpty());                                               \
        QCOMPARE(env_.notifier.lastToast().success, false);                                                  \
        QVERIFY(env_.notifier.closes >= 1);                                                                  \
        QCOMPARE(env_.notifier.open, 0);                                                                     \
        QVERIFY(env_.opener.opened.isEmpty());                                                               \
    } while (0)

} // namespace fixture

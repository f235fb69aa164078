// Row-list treatment against a bare JSON parse, and format_rupiah against a bare
// locale format of the same values.
#include "bench_support.h"
#include "config/config.h"
#include "core/rest.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <benchmark/benchmark.h>

static QByteArray bigReply(int n)
{
    QJsonArray rows;
    for (int i = 0; i < n; ++i)
        rows.append(QJsonObject{{"NO_ID", i},
                                {"NO_BUKTI", QString("PO2612BH-%1").arg(i)},
                                {"TGL", "2026-12-15T00:00:00.000Z"},
                                {"NAMAS", "Supplier Sumber Makmur"},
                                {"TOTAL", 1500000.5 + i},
                                {"POSTED", i % 2}});
    return QJsonDocument(QJsonObject{{"data", rows}}).toJson(QJsonDocument::Compact);
}

static void BM_RowList(benchmark::State &state)
{
    RestReply reply;
    reply.status = 200;
    reply.contentType = "application/json";
    reply.body = bigReply(100000);
    for (auto _ : state) {
        Rows rows = rest::parseRows(reply);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_RowList)->Unit(benchmark::kMillisecond);

static void BM_BareJsonParse(benchmark::State &state)
{
    const QByteArray body = bigReply(100000);
    for (auto _ : state)
        bench::bareParse(body);
}
BENCHMARK(BM_BareJsonParse)->Unit(benchmark::kMillisecond);

static QStringList amounts()
{
    QStringList out;
    for (int i = 0; i < 10000; ++i)
        out << QString::number(i * 1234.5 + 0.25 * (i % 4), 'f', 2);
    return out;
}

static void BM_FormatRupiah(benchmark::State &state)
{
    const QStringList values = amounts();
    for (auto _ : state)
        for (const QString &v : values)
            benchmark::DoNotOptimize(config::format_rupiah(v));
}
BENCHMARK(BM_FormatRupiah)->Unit(benchmark::kMillisecond);

static void BM_BareLocaleToString(benchmark::State &state)
{
    const QStringList values = amounts();
    QList<double> numbers;
    for (const QString &v : values)
        numbers << v.toDouble();
    const QLocale id(QLocale::Indonesian, QLocale::Indonesia);
    for (auto _ : state)
        for (double v : numbers)
            benchmark::DoNotOptimize(id.toString(v, 'f', 2));
}
BENCHMARK(BM_BareLocaleToString)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::run(argc, argv);
}

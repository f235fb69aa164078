// Row-list treatment against a bare JSON parse, at its best and its worst; text
// reads of a row; and format_rupiah against a bare locale format of the same
// values.
#include "bench_support.h"
#include "config/config.h"
#include "core/rest.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <simdjson.h>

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
    const RestReply reply = bench::replyOf(bigReply(100000));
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

// The worst a server may send of the same rows: its own column order, names
// that are not ASCII, texts with escapes and emoji written as escaped pairs.
static QJsonObject worstRow(QJsonObject row, int i)
{
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
    for (const QString key : {"NAMAS", "NAMAC"})
        if (row.contains(key))
            row.insert(key, QString::fromUtf8("Toko Kue Caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac ") + emoji +
                                QString(" Jaya %1").arg(i));
    for (const QString key : {"NOTES", "ALAMAT"})
        if (row.contains(key))
            row.insert(key, QString("kirim \"pagi\"\n\tlewat gudang 2/B ") + emoji + emoji);
    return row;
}

// 100,000 register rows or customers, as the client's tests write them (sorted
// keys, ASCII) and at their worst; the worst in the keys' own order
static std::pair<RestReply, RestReply> replies(bool customers)
{
    constexpr int kRows = 100000;
    const QJsonArray compact = customers ? bench::customerRows(kRows) : bench::registerRows(kRows);
    QJsonArray worst;
    for (int i = 0; i < kRows; ++i)
        worst.append(worstRow(compact.at(i).toObject(), i));
    const QStringList order =
        customers ? QStringList{"NO_ID",     "KODEC",  "NAMAC", "ALAMAT", "KOTA",      "TELPON1",  "HP",
                                "FAX",       "KONTAK", "EMAIL", "BANK",   "BANK_NAMA", "BANK_REK", "BANK_CAB",
                                "BANK_KOTA", "PKP",    "NPWP",  "BARANG", "DISKON",    "HARGA",    "AKT"}
                  : QStringList{"NO_ID", "NO_BUKTI", "TGL",       "JTEMPO", "KODES",
                                "NAMAS", "NOTES",    "TOTAL_QTY", "TOTAL",  "POSTED"};
    return {bench::reply(compact), bench::replyOf(bench::serverBody(worst, order))};
}

// Parsing a reply against a bare QJsonDocument parse of it and against
// simdjson's bare DOM parse of the same padded body (its parser reused, as
// one that parses reply after reply), and its worst form against it, all
// four in each iteration (ratio_to_json_parse, ratio_to_simdjson_dom,
// worst_to_compact); the time is the compact reply's parse.
static void BM_ParseReply(benchmark::State &state)
{
    const auto [compact, worst] = replies(state.range(0) != 0);
    qint64 bare = 0, dom = 0, quick = 0, slow = 0;
    const auto timed = [](auto &&f) {
        const qint64 start = bench::cpuNs();
        f();
        return bench::cpuNs() - start;
    };
    simdjson::dom::parser parser;
    const simdjson::padded_string_view padded(compact.body.constData(), size_t(compact.body.size()),
                                              size_t(compact.body.capacity()));
    for (auto _ : state) {
        bare += timed([&] { bench::bareParse(compact.body); });
        dom += timed([&] {
            simdjson::dom::element doc;
            if (parser.parse(padded).get(doc))
                state.SkipWithError("simdjson refused the reply");
            benchmark::DoNotOptimize(doc);
        });
        const qint64 took = timed([&] {
            Rows rows = rest::parseRows(compact);
            benchmark::DoNotOptimize(rows.size());
        });
        quick += took;
        state.SetIterationTime(double(took) / 1e9);
        slow += timed([&] {
            Rows rows = rest::parseRows(worst);
            benchmark::DoNotOptimize(rows.size());
        });
    }
    const double n = double(state.iterations());
    const auto mbPerS = [&](const QByteArray &body, qint64 ns) {
        return double(body.size()) * n / 1e6 / (ns / 1e9);
    };
    state.counters["ratio_to_json_parse"] = double(quick) / double(bare);
    state.counters["ratio_to_simdjson_dom"] = double(quick) / double(dom);
    state.counters["worst_to_compact"] = double(slow) / double(quick);
    state.counters["json_parse_ms"] = double(bare) / n / 1e6;
    state.counters["simdjson_dom_ms"] = double(dom) / n / 1e6;
    state.counters["worst_ms"] = double(slow) / n / 1e6;
    state.counters["MB_per_s"] = mbPerS(compact.body, quick);
    state.counters["worst_MB_per_s"] = mbPerS(worst.body, slow);
    state.counters["json_MB_per_s"] = mbPerS(compact.body, bare);
}
// argument 0: the register's 10-key rows, 1: customers of 21 keys
BENCHMARK(BM_ParseReply)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3);

// 100,000 reads of a text with an emoji, written as an escaped pair and as
// UTF-8, against as many of a plain text as long, in each iteration
// (emoji_to_plain, utf8_emoji_to_plain); the time is the escaped emoji's.
static void BM_TextReads(benchmark::State &state)
{
    const auto rowOf = [](const char *json) {
        return rest::parseRows(bench::replyOf(QByteArray(R"({"data":[{"NO_ID":1,"NAMA":")") + json + "\"}]}"))
            .at(0);
    };
    const Row plain = rowOf("Toko :) Jaya");
    const Row escaped = rowOf(R"(Toko \ud83d\ude00 Jaya)");
    const Row utf8 = rowOf("Toko \xf0\x9f\x98\x80 Jaya");
    if (plain.text(u"NAMA").size() != escaped.text(u"NAMA").size() ||
        escaped.text(u"NAMA") != utf8.text(u"NAMA"))
        state.SkipWithError("the texts do not read alike");
    const auto reads = [](const Row &row) {
        const qint64 start = bench::cpuNs();
        for (int i = 0; i < 100000; ++i)
            benchmark::DoNotOptimize(row.text(u"NAMA"));
        return bench::cpuNs() - start;
    };
    qint64 p = 0, e = 0, u = 0;
    for (auto _ : state) {
        p += reads(plain);
        const qint64 took = reads(escaped);
        e += took;
        state.SetIterationTime(double(took) / 1e9);
        u += reads(utf8);
    }
    const double n = double(state.iterations());
    state.counters["emoji_to_plain"] = double(e) / double(p);
    state.counters["utf8_emoji_to_plain"] = double(u) / double(p);
    state.counters["plain_ms"] = double(p) / n / 1e6;
    state.counters["utf8_emoji_ms"] = double(u) / n / 1e6;
}
BENCHMARK(BM_TextReads)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);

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

// Saving a 50-line document to the fake server on loopback, against the same
// 51 bodies posted one after another by a bare QNetworkAccessManager loop.
// Reports the connections the client opened per save (goal: one, reused).
#include "bench_support.h"
#include "core/rest.h"
#include "core/settings.h"
#include "model/model_pobahan.h"
#include "support/fake_server.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <benchmark/benchmark.h>

namespace {

FakeServer *g_server = nullptr;

Document fiftyLines()
{
    Document doc;
    doc.number = "PO2612BH-1";
    doc.date = "2026-12-15";
    doc.due = "2027-01-14";
    doc.period = "12/2026";
    doc.user = "budi";
    doc.header = {{"KODES", "S01"},       {"NAMAS", "Sumber Makmur"}, {"ALAMAT", "Jl. Raya 1"},
                  {"KOTA", "Bandung"},    {"NOTES", "rutin"},         {"sumQty", "50.0"},
                  {"sumTotal", "75000.0"}};
    for (int i = 0; i < 50; ++i)
        doc.lines.append({{"KD_BHN", QString("B%1").arg(i)},
                          {"NA_BHN", "Besi beton"},
                          {"SATUAN", "KG"},
                          {"KET", ""},
                          {"HARGA", "1500.0"},
                          {"QTY", "1.0"},
                          {"TOTAL", "1500.0"}});
    return doc;
}

void BM_SaveDocument50Lines(benchmark::State &state)
{
    model_pobahan model;
    const Document doc = fiftyLines();
    const int before = rest::connectionsOpened();
    int saves = 0;
    for (auto _ : state) {
        bench::wait(model.insert(doc)); // sleeps between replies, as the bare loop does
        ++saves;
    }
    state.counters["posts_per_save"] = double(g_server->requests().size()) / saves;
    state.counters["connections_per_save"] = double(rest::connectionsOpened() - before) / saves;
    // the benchmark calls this function more than once: the first call opens the connection
    state.counters["connections_since_start"] = rest::connectionsOpened();
    g_server->clearRequests();
}
BENCHMARK(BM_SaveDocument50Lines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Bare51Posts(benchmark::State &state)
{
    model_pobahan model;
    const Document doc = fiftyLines();
    QList<std::pair<QUrl, QByteArray>> posts;
    posts.append(
        {QUrl(rest::endpointUrl(model.kind().headerInsert)), rest::encodeForm(model.headerForm(doc, false))});
    for (int i = 0; i < doc.lines.size(); ++i)
        posts.append({QUrl(rest::endpointUrl(model.kind().lineInsert)),
                      rest::encodeForm(model.lineForm(doc, i, false))});
    QNetworkAccessManager nam;
    for (auto _ : state) {
        for (const auto &[url, body] : posts) {
            QNetworkRequest req(url);
            req.setHeader(QNetworkRequest::ContentTypeHeader,
                          "application/x-www-form-urlencoded; charset=UTF-8");
            QNetworkReply *reply = nam.post(req, body);
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            benchmark::DoNotOptimize(reply->readAll());
            reply->deleteLater();
        }
    }
    g_server->clearRequests();
}
BENCHMARK(BM_Bare51Posts)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FakeServer server;
    server.useForClient();
    g_server = &server;
    return bench::run(argc, argv);
}

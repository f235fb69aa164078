// A walk through the eight reports in a real window, grabbing the whole X
// screen at each stop (import -window root): report_screenshots <folder>.
// Run it under a virtual display; it serves its own plausible rows and writes
// the printed PDFs into the folder as well.
#include "config/animated_dialog.h"
#include "config/theme.h"
#include "controller/login_controller.h"
#include "core/registry.h"
#include "main/my_app.h"
#include "support/fake_server.h"
#include "support/test_env.h"
#include "view/common/navigator.h"
#include "view/document/filter_tanggal.h"
#include "view/home/home_screen.h"
#include "view/laporan/laporan_screen.h"
#include "view/widget/date_range_picker.h"
#include "view/widget/paginated_table.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {
QString g_dir;

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void shot(const QString &name)
{
    wait(150);
    QProcess::execute("import", {"-window", "root", g_dir + "/" + name + ".png"});
}

QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// opens "Laporan" > group > item as a user does, grabbing the open menus once
LaporanScreen *openFromMenu(MyApp &frame, const QString &group, const QString &item, const QString &menuShot)
{
    auto *home = qobject_cast<HomeScreen *>(frame.navigator()->screens().first());
    QToolButton *button = home->menuButton("Laporan");
    QMenu *first = button->menu();
    first->popup(button->mapToGlobal(QPoint(0, button->height())));
    wait(300);
    QAction *g = actionNamed(first, group);
    first->setActiveAction(g);
    g->menu()->popup(first->mapToGlobal(first->actionGeometry(g).topRight()));
    wait(400);
    if (!menuShot.isEmpty())
        shot(menuShot);
    QAction *entry = actionNamed(g->menu(), item);
    g->menu()->hide();
    first->hide();
    entry->trigger();
    emit first->triggered(entry);
    wait(300);
    return qobject_cast<LaporanScreen *>(frame.navigator()->top());
}

// the server's way of writing a DATE column: local midnight in UTC
QString serverDate(QDate d)
{
    return QDateTime(d, QTime(0, 0)).toUTC().toString("yyyy-MM-ddTHH:mm:ss.000Z");
}

const QStringList kSuppliers{"CV Sumber Makmur",   "PT Baja Prima",   "UD Jaya Abadi",
                             "CV Cat Warna Indah", "PT Kayu Lestari", "Toko Besi Sentosa"};
const QStringList kCities{"Bandung", "Bekasi", "Bogor", "Cimahi", "Jakarta Timur", "Tangerang"};
const QStringList kStreets{"Jl. Mawar 5",          "Jl. Industri Raya 2",
                           "Jl. Pajajaran 17",     "Jl. Soekarno-Hatta 221",
                           "Jl. Raya Bogor Km 28", "Jl. Daan Mogot 112"};

Rows reportRows(const QString &endpoint, QDate from, QDate to)
{
    Rows out;
    const int days = int(from.daysTo(to)) + 1;
    const int n = days <= 1 ? 5 : endpoint == "lap_kas" ? 100 : 20;
    for (int i = 0; i < n; ++i) {
        const QDate day = from.addDays(i * days / n);
        const int s = i % kSuppliers.size();
        const QString ym = day.toString("yyMM");
        Row r{{"NO_ID", i + 1}, {"TGL", i % 2 ? day.toString("yyyy-MM-dd") : serverDate(day)}};
        if (endpoint == "lap_kas" || endpoint == "lap_bank") {
            const bool kas = endpoint == "lap_kas";
            const bool in = i % 3 != 2;
            r["NO_BUKTI"] = QString("%1%2%3-%4").arg(kas ? "K" : "B", in ? "M" : "K", ym).arg(i + 1);
            r["KET"] = in ? (kas ? "Penjualan tunai toko" : "Transfer dari PT Sinar Jaya")
                          : (kas ? "Biaya angkut bahan" : "Pembayaran listrik gudang");
            r["BACNO"] = kas ? "110101" : "110201";
            r["BNAMA"] = kas ? "Kas Besar" : "Bank BCA 123-456";
            r["TYPE"] = QString(kas ? "K" : "B") + (in ? "M" : "K");
            r["JUMLAH"] = 125000.0 * (i % 7 + 1) + 2500 * i;
        } else if (endpoint == "lap_memo") {
            r["NO_BUKTI"] = QString("MEMO%1B-%2").arg(ym).arg(i + 1);
            r["KET"] = i % 2 ? "Penyesuaian persediaan bahan" : "Koreksi biaya dibayar dimuka";
            r["DEBET"] = 350000.0 * (i % 4 + 1);
            r["KREDIT"] = 350000.0 * (i % 4 + 1);
        } else if (endpoint == "lap_stockabahan") {
            r["NO_BUKTI"] = QString("KS%1BH-%2").arg(ym).arg(i + 1);
            r["NOTES"] = "Stok opname gudang 2";
            r["TOTAL_QTY"] = double(i % 5 * 4 + 2);
        } else {
            const QString prefix = endpoint == "lap_pobahan"     ? "PO"
                                   : endpoint == "lap_belibahan" ? "BL"
                                   : endpoint == "lap_thutbahan" ? "TH"
                                                                 : "HB";
            r["NO_BUKTI"] = QString("%1%2BH-%3").arg(prefix, ym).arg(i + 1);
            r["JTEMPO"] = day.addDays(30).toString("yyyy-MM-dd");
            r["KODES"] = QString("S%1").arg(s + 1, 3, 10, QChar('0'));
            r["NAMAS"] = kSuppliers[s];
            r["ALAMAT"] = kStreets[s];
            r["KOTA"] = kCities[s];
            r["TOTAL"] = 1462500.0 * (i % 6 + 1) + 17500 * i;
        }
        out.append(r);
    }
    return out;
}

void pdfPages(const QString &pdf, const QString &name)
{
    QFile::remove(g_dir + "/" + name + ".pdf");
    QFile::copy(pdf, g_dir + "/" + name + ".pdf");
    QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, g_dir + "/" + name});
}

QString lastPdf()
{
    const QStringList opened = TestEnv::get().opener.opened;
    return opened.isEmpty() ? QString() : opened.last();
}

// the date box, a range picked in the filter, "OK"; the rows arrive
void loadRange(LaporanScreen *s, QDate from, QDate to)
{
    s->dateBox()->click();
    wait(500);
    auto *f = s->window()->findChild<FilterTanggal *>();
    f->picker()->choose(from);
    f->picker()->choose(to);
    f->okButton()->click();
    wait(900);
}

// "Cetak", then the PDF and its pages as pictures
void printTo(LaporanScreen *s, const QString &name)
{
    s->printButton()->click();
    wait(2500);
    pdfPages(lastPdf(), name);
}

void run()
{
    FakeServer server;
    server.useForClient();
    bool failNext = false;
    for (const QString ep : {"lap_kas", "lap_bank", "lap_memo", "lap_pobahan", "lap_belibahan",
                             "lap_thutbahan", "lap_hutbahan", "lap_stockabahan"}) {
        server.on(ep, [ep, &failNext](const FakeServer::Request &r) {
            if (failNext) {
                failNext = false;
                return FakeServer::Answer::raw(500, "text/html", "<html>Internal Server Error</html>");
            }
            const QDate from = QDate::fromString(r.value("tgla"), "yyyy-MM-dd");
            const QDate to = QDate::fromString(r.value("tglb"), "yyyy-MM-dd");
            if (from == to && from.dayOfWeek() == 7) // nothing on a Sunday
                return FakeServer::Answer::rows(Rows{});
            return FakeServer::Answer::rows(reportRows(ep, from, to)).after(150);
        });
    }

    ctrl<LoginController>()->role_staff = 1;
    LoginController::nama_staff = "budi";
    MyApp frame([] { return new HomeScreen(); });
    services::setFileOpener(&TestEnv::get().opener); // no viewer under the virtual display
    frame.show();
    wait(1200);

    struct Entry
    {
        const char *group, *item, *name;
    };
    const Entry entries[] = {
        {"Purchase Order", "Bahan", "pobahan"},     {"Pembelian", "Bahan", "belibahan"},
        {"Transaksi Hutang", "Bahan", "thutbahan"}, {"Pembayaran Hutang", "Bahan", "hutbahan"},
        {"Mutasi", "Bahan", "stockabahan"},         {"Lainnya", "Laporan Kas", "kas"},
        {"Lainnya", "Laporan Bank", "bank"},        {"Lainnya", "Laporan Memorial", "memo"},
    };
    int n = 1;
    for (const Entry &e : entries) {
        const QString prefix = QString("%1").arg(n++, 2, 10, QChar('0'));
        LaporanScreen *s =
            openFromMenu(frame, e.group, e.item, n == 2 ? prefix + "_menu_laporan" : QString());
        wait(500);
        shot(prefix + "_" + e.name + "_today");
        if (QString(e.name) == "pobahan") {
            // a wider range, paged
            s->dateBox()->click();
            wait(500);
            auto *f = frame.findChild<FilterTanggal *>();
            f->picker()->choose(QDate(2026, 12, 1));
            wait(100);
            shot(prefix + "_pobahan_filter_start_only");
            f->picker()->choose(QDate(2026, 12, 14));
            wait(100);
            shot(prefix + "_pobahan_filter_range");
            f->okButton()->click();
            wait(900);
            shot(prefix + "_pobahan_page1");
            s->table()->nextButton()->click();
            wait(200);
            shot(prefix + "_pobahan_page2");
            s->table()->nextButton()->click();
            wait(200);
            shot(prefix + "_pobahan_page3");
            s->printButton()->click();
            wait(60);
            shot(prefix + "_pobahan_printing");
            wait(2500);
            pdfPages(lastPdf(), prefix + "_pobahan_pdf");
            // a load that fails: the toast, the rows and their own range stay
            failNext = true;
            loadRange(s, QDate(2026, 11, 2), QDate(2026, 11, 30));
            shot(prefix + "_pobahan_failed_load");
            wait(3200);
        }
        if (QString(e.name) == "kas") {
            loadRange(s, QDate(2026, 11, 1), QDate(2026, 12, 14));
            shot(prefix + "_kas_100_rows");
            printTo(s, prefix + "_kas_pdf");
        }
        if (QString(e.name) == "stockabahan") {
            loadRange(s, QDate(2026, 12, 13), QDate(2026, 12, 13)); // a Sunday
            shot(prefix + "_stockabahan_empty");
            s->printButton()->click();
            wait(400);
            shot(prefix + "_stockabahan_print_empty");
            wait(3200);
            loadRange(s, QDate(2026, 12, 1), QDate(2026, 12, 14));
            printTo(s, prefix + "_stockabahan_pdf");
        }
        if (QString(e.name) == "memo") {
            loadRange(s, QDate(2026, 12, 1), QDate(2026, 12, 14));
            printTo(s, prefix + "_memo_pdf");
        }
        frame.navigator()->pop();
        wait(300);
    }
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("TZ", "Asia/Jakarta");
    QApplication app(argc, argv);
    applyTheme(app);
    TestEnv env;
    g_dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(g_dir);
    run();
    return 0;
}

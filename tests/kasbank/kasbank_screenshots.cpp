// Not a test: walks the cash and bank screens as a user would and writes a
// picture at each stop: kasbank_screenshots <folder>. Under a real X server
// the screen itself is grabbed (a widget's own grab hides painting faults).
// It needs the private MariaDB of the tests (PEMBELIAN_TEST_MARIADB_DIR): the
// scripted REST server keeps its vouchers there, so numbering and deleting
// run on a real database.
#include "kasbank_fixture.h"
#include "support/mariadb.h"
#include "support/screenshots.h"
#include "view/bankkeluar/add_bankkeluar_screen.h"
#include "view/bankkeluar/bankkeluar_screen.h"
#include "view/base_widget/mode_export.h"
#include "view/base_widget/notif_hapus.h"
#include "view/base_widget/save_success.h"
#include "view/base_widget/toast.h"
#include "view/document/filter_tanggal.h"
#include "view/kasbank/pilih_account.h"
#include "view/kasmasuk/add_kasmasuk_screen.h"
#include "view/kasmasuk/kasmasuk_screen.h"
#include "view/widget/autocomplete_field.h"
#include "view/widget/date_range_picker.h"

#include <QListView>
#include <QSqlQuery>
#include <QSqlRecord>

using Answer = FakeServer::Answer;

namespace {
using namespace screenshots;
QSqlDatabase g_db;

void sql(const QString &statement, const QVariantList &values = {})
{
    QSqlQuery q(g_db);
    q.prepare(statement);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        qWarning() << "sql failed:" << statement;
}

Rows select(const QString &statement, const QVariantList &values)
{
    QSqlQuery q(g_db);
    q.prepare(statement);
    for (const QVariant &v : values)
        q.addBindValue(v);
    Rows out;
    if (!q.exec())
        return out;
    while (q.next()) {
        Row r;
        for (int i = 0; i < q.record().count(); ++i)
            r.insert(q.record().fieldName(i), QJsonValue::fromVariant(q.value(i)));
        out.append(r);
    }
    return out;
}

// the tables of the two pairs, and a few vouchers of the month already there
void prepareDatabase()
{
    for (const QString t : {"kas", "bank"}) {
        testdb::exec(g_db, "DROP TABLE IF EXISTS `" + t + "`");
        testdb::exec(g_db,
                     "CREATE TABLE `" + t +
                         "` (NO_BUKTI VARCHAR(40) PRIMARY KEY, TGL DATE, PER VARCHAR(7), TIPE VARCHAR(4),"
                         " KET VARCHAR(200), USRNM VARCHAR(40), BACNO VARCHAR(20), BNAMA VARCHAR(80),"
                         " JUMLAH DECIMAL(18,2), POSTED INT DEFAULT 0) ENGINE=InnoDB");
        testdb::exec(g_db, "DROP TABLE IF EXISTS `" + t + "d`");
        testdb::exec(g_db, "CREATE TABLE `" + t +
                               "d` (NO_ID INT AUTO_INCREMENT PRIMARY KEY, REC INT, NO_BUKTI VARCHAR(40),"
                               " PER VARCHAR(7), TIPE VARCHAR(4), ACNO VARCHAR(20), NACNO VARCHAR(80),"
                               " URAIAN VARCHAR(200), JUMLAH DECIMAL(18,2)) ENGINE=InnoDB");
    }
    const QString insert = "INSERT INTO kas (NO_BUKTI, TGL, TIPE, KET, BACNO, BNAMA, JUMLAH, POSTED)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    sql(insert, {"BKM2612B-1", "2026-12-02", "BKM", "Penjualan tunai toko", "1101", "Kas Besar", 4750000, 1});
    sql(insert,
        {"BKM2612B-2", "2026-12-09", "BKM", "Pelunasan CV Maju Jaya", "1101", "Kas Besar", 12500000, 0});
    sql(insert,
        {"BKK2612B-3", "2026-12-11", "BKK", "Biaya listrik November", "1102", "Kas Kecil", 1835000, 0});
    sql("INSERT INTO bank (NO_BUKTI, TGL, TIPE, KET, BACNO, BNAMA, JUMLAH, POSTED) VALUES (?, ?, ?, ?, ?, ?, "
        "?, ?)",
        {"BBK2612B-1", "2026-12-05", "BBK", "Bayar PT Baja Prima", "1201", "Bank BCA", 28400000, 1});
}

Rows accounts()
{
    return {account(1, "1101", "Kas Besar"),       account(2, "1102", "Kas Kecil"),
            account(3, "1201", "Bank BCA"),        account(4, "4101", "Penjualan Barang"),
            account(5, "4102", "Pendapatan Jasa"), account(6, "4103", "Pendapatan Lain-lain"),
            account(7, "6101", "Biaya Listrik"),   account(8, "6102", "Biaya Telepon"),
            account(9, "2101", "Hutang Dagang")};
}

QString tableOf(const QString &tabel)
{
    for (const QString t : {"kas", "kasd", "bank", "bankd"})
        if (tabel == t)
            return t;
    return QString();
}

// The data server, as far as these screens need it, kept in the database.
void serveBooks(FakeServer &s)
{
    const QList<std::pair<QString, QString>> lists{{"tampil_kas_masuk", "BKM"},
                                                   {"tampil_kas_keluar", "BKK"},
                                                   {"tampil_bank_masuk", "BBM"},
                                                   {"tampil_bank_keluar", "BBK"}};
    for (const auto &[endpoint, tipe] : lists) {
        const QString table = tipe.startsWith("BK") ? "kas" : "bank";
        const QString t = tipe;
        s.on(endpoint, [table, t](const FakeServer::Request &r) {
            return Answer::rows(
                select("SELECT NO_BUKTI, DATE_FORMAT(TGL, '%Y-%m-%d') AS TGL, KET, BACNO, BNAMA,"
                       " JUMLAH, POSTED, PER FROM `" +
                           table +
                           "` WHERE TIPE = ? AND TGL BETWEEN ? AND ? AND"
                           " (NO_BUKTI LIKE ? OR KET LIKE ?) ORDER BY NO_BUKTI",
                       {t, r.value("tglawal"), r.value("tglakhir"), "%" + r.value("cari") + "%",
                        "%" + r.value("cari") + "%"}));
        });
    }
    for (const QString table : {"kas", "bank"}) {
        s.on("tambah_header_" + table, [table](const FakeServer::Request &r) {
            sql("INSERT INTO `" + table +
                    "` (NO_BUKTI, TGL, PER, TIPE, KET, USRNM, BACNO, BNAMA, JUMLAH) VALUES "
                    "(?,?,?,?,?,?,?,?,?)",
                {r.value("nobukti"), r.value("tgl"), r.value("per"), r.value("tipe"), r.value("ket"),
                 r.value("user"), r.value("bacno"), r.value("bnama"), r.value("jumlah")});
            return Answer();
        });
        s.on("tambah_detail_" + table, [table](const FakeServer::Request &r) {
            sql("INSERT INTO `" + table +
                    "d` (REC, NO_BUKTI, PER, TIPE, ACNO, NACNO, URAIAN, JUMLAH) VALUES (?,?,?,?,?,?,?,?)",
                {r.value("rec"), r.value("nobukti"), r.value("per"), r.value("tipe"), r.value("acno"),
                 r.value("nacno"), r.value("uraian"), r.value("jumlah")});
            return Answer();
        });
        s.on("edit_header_" + table, [table](const FakeServer::Request &r) {
            sql("UPDATE `" + table +
                    "` SET TGL=?, KET=?, USRNM=?, BACNO=?, BNAMA=?, JUMLAH=? WHERE NO_BUKTI=?",
                {r.value("tgl"), r.value("ket"), r.value("user"), r.value("bacno"), r.value("bnama"),
                 r.value("jumlah"), r.value("nobukti")});
            return Answer();
        });
    }
    s.on("check_nobukti", [](const FakeServer::Request &r) {
        const QString t = tableOf(r.value("tabel"));
        return Answer::rows(select("SELECT NO_BUKTI FROM `" + t + "` WHERE NO_BUKTI = ?", {r.value("cari")}));
    });
    s.on("select_detail", [](const FakeServer::Request &r) {
        const QString t = tableOf(r.value("tabel"));
        return Answer::rows(select("SELECT NO_ID, ACNO, NACNO, URAIAN, JUMLAH FROM `" + t +
                                       "` WHERE NO_BUKTI = ? ORDER BY REC",
                                   {r.value("cari")}));
    });
    s.on("hapus_detail", [](const FakeServer::Request &r) {
        sql("DELETE FROM `" + tableOf(r.value("tabel")) + "` WHERE NO_BUKTI = ?", {r.value("no_bukti")});
        return Answer();
    });
    s.on("tampilacc", Answer::rows(accounts()));
    s.on("modal_acc_kas",
         Answer::rows(Rows{account(1, "1101", "Kas Besar"), account(2, "1102", "Kas Kecil")}));
    s.on("modal_acc_bank",
         Answer::rows(Rows{account(3, "1201", "Bank BCA"), account(10, "1202", "Bank Mandiri")}));
}

int rowOf(DocumentRegisterScreen *s, const QString &number)
{
    for (int i = 0; i < s->model()->rowCount(); ++i)
        if (rowText(s->model()->rows().at(i), "NO_BUKTI") == number)
            return i;
    return -1;
}

void run()
{
    {
        ScreenHarness h(1);
        testdb::useForClient();
        NotificationLayer layer(h.window.get());
        services::setNotifier(&layer);
        serveBooks(h.server);
        TestEnv::get().clock.fixed = QDateTime(QDate(2026, 12, 15), QTime(10, 30));
        auto *c = ctrl<KasmasukController>();
        auto *reg = h.push(new KasMasukScreen());
        QTRY_COMPARE(h.server.count("tampil_kas_masuk"), 1);
        reg->dateButton()->click();
        auto *f = h.dialog<FilterTanggal>();
        f->picker()->choose(QDate(2026, 12, 1));
        f->picker()->choose(QDate(2026, 12, 31));
        shot(h, "01_filter_tanggal");
        f->okButton()->click();
        QTRY_COMPARE(reg->model()->rowCount(), 2);
        c->setSelectedIndex(1);
        shot(h, "02_kasmasuk_register");

        // a new cash receipt with three account lines
        reg->addButton()->click();
        auto *form = qobject_cast<KasbankFormScreen *>(h.nav->top());
        QTRY_VERIFY_WITH_TIMEOUT(!c->nobuktiController->text().isEmpty(), 30000);
        QTRY_COMPARE(c->accountList().size(), 9);
        shot(h, "03_kasmasuk_new");
        QTest::mouseClick(form->field("Cash#"), Qt::LeftButton);
        auto *p = h.dialog<PilihAccount>();
        QTRY_COMPARE(p->model()->rowCount(), 2);
        p->tap(0);
        shot(h, "04_pilih_account_cash");
        p->save();
        QTest::qWait(450);
        typeInto(form->field("Keterangan"), "Setoran penjualan minggu ke-2");
        addLine(form, "41", 2); // Penjualan Barang (sorted by name)
        addLine(form, "41", 0); // Pendapatan Jasa
        form->search()->setFocus();
        QTest::keyClicks(form->search(), "4");
        shot(h, "05_account_search");
        form->search()->pick(1);
        const QList<std::pair<QString, QString>> amounts{
            {"Penjualan tunai 12-14 Des", "8250000"}, {"Jasa pasang", "450000"}, {"Retur kardus", "75500"}};
        for (int i = 0; i < 3; ++i) {
            typeInto(form->lines()[i]->editor(3), amounts[i].first);
            typeInto(form->lines()[i]->editor(4), amounts[i].second);
        }
        form->field("Keterangan")->setFocus();
        shot(h, "06_kasmasuk_three_lines");
        const QString number = c->nobuktiController->text();
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        shot(h, "07_save_success");
        buttonWithText(h.dialog<SaveSuccess>(), "Selesai")->click();
        QTRY_COMPARE(h.nav->top(), reg);
        QTRY_COMPARE(reg->model()->rowCount(), 3);
        shot(h, "08_register_after_save");

        // edited: an amount and the note
        clickCard(reg, rowOf(reg, number), CardDelegate::Part::Edit);
        form = qobject_cast<KasbankFormScreen *>(h.nav->top());
        QTRY_COMPARE(form->lines().size(), 3);
        typeInto(form->lines()[1]->editor(4), "525000");
        typeInto(form->field("Keterangan"), "Setoran penjualan minggu ke-2 (koreksi)");
        form->field("Keterangan")->setFocus();
        shot(h, "09_kasmasuk_edit");
        form->saveButton()->click();
        QTRY_COMPARE(h.nav->top(), reg);
        QTRY_VERIFY(reg->model()->rowCount() == 3 &&
                    rowText(reg->model()->rows().at(rowOf(reg, number)), "JUMLAH").startsWith("8850500"));
        shot(h, "10_register_after_edit");

        // and deleted, on the database
        clickCard(reg, rowOf(reg, number), CardDelegate::Part::Delete);
        shot(h, "11_notif_hapus");
        buttonWithText(h.dialog<NotifHapus>(), "Iya")->click();
        QTRY_COMPARE_WITH_TIMEOUT(reg->model()->rowCount(), 2, 30000);
        QTest::qWait(200);
        shot(h, "12_after_delete");
        services::setNotifier(&TestEnv::get().notifier);
    }
    {
        // a bank payment
        ScreenHarness h(1);
        testdb::useForClient();
        NotificationLayer layer(h.window.get());
        services::setNotifier(&layer);
        serveBooks(h.server);
        auto *c = ctrl<BankkeluarController>();
        auto *reg = h.push(new BankKeluarScreen());
        QTRY_COMPARE(h.server.count("tampil_bank_keluar"), 1);
        c->range.tglawal = "2026-12-01";
        c->range.tglakhir = "2026-12-31";
        c->range.label = "01/12/2026 - 31/12/2026";
        await(c->select_data());
        reg->addButton()->click();
        auto *form = qobject_cast<KasbankFormScreen *>(h.nav->top());
        QTRY_VERIFY_WITH_TIMEOUT(!c->nobuktiController->text().isEmpty(), 30000);
        QTRY_COMPARE(c->accountList().size(), 9);
        QTest::mouseClick(form->field("Cash#"), Qt::LeftButton);
        auto *p = h.dialog<PilihAccount>();
        QTRY_COMPARE(p->model()->rowCount(), 2);
        p->tap(1);
        shot(h, "13_pilih_account_bank");
        p->save();
        QTest::qWait(450);
        typeInto(form->field("Keterangan"), "Bayar hutang PT Baja Prima");
        addLine(form, "21", 0);
        addLine(form, "61", 1);
        typeCells(form, {{0, 3, "Pelunasan BL2612BH-2"}, {0, 4, "15000000"}, {1, 4, "6500"}});
        form->field("Keterangan")->setFocus();
        shot(h, "14_bankkeluar_form");
        form->saveButton()->click();
        QTRY_VERIFY(h.dialog<SaveSuccess>());
        buttonWithText(h.dialog<SaveSuccess>(), "Selesai")->click();
        QTRY_COMPARE(h.nav->top(), reg);
        QTRY_COMPARE(reg->model()->rowCount(), 2);
        shot(h, "15_bankkeluar_register");
        services::setNotifier(&TestEnv::get().notifier);
    }
    {
        ScreenHarness h(2);
        testdb::useForClient();
        serveBooks(h.server);
        auto *c = ctrl<KasmasukController>();
        h.push(new KasMasukScreen());
        QTRY_COMPARE(h.server.count("tampil_kas_masuk"), 1);
        c->range.tglawal = "2026-12-01";
        c->range.tglakhir = "2026-12-31";
        c->range.label = "01/12/2026 - 31/12/2026";
        await(c->select_data());
        shot(h, "16_kasmasuk_register_staff");
    }
}
} // namespace

int main(int argc, char *argv[])
{
    return screenshots::main(argc, argv, std::function<int()>([] {
                                 QString why;
                                 if (!testdb::available(&why)) {
                                     qWarning().noquote() << why;
                                     return 1;
                                 }
                                 g_db = testdb::open();
                                 prepareDatabase();
                                 run();
                                 return 0;
                             }));
}

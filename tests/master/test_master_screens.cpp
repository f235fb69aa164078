#include "master_fixture.h"
#include "master_lists.h"
#include "view/account/data_account_screen.h"
#include "view/account/tambah_account_screen.h"
#include "view/bahan/data_bahan_screen.h"
#include "view/bahan/tambah_bahan_screen.h"
#include "view/bahan/widget/keterangan_lain.h"
#include "view/bahan/widget/keterangan_umum.h"
#include "view/base_widget/notif_hapus.h"
#include "view/brg/data_brg_screen.h"
#include "view/brg/tambah_brg_screen.h"
#include "view/brg/widget/keterangan_lain.h"
#include "view/brg/widget/keterangan_umum.h"
#include "view/common/navigator.h"
#include "view/customer/data_customer_screen.h"
#include "view/customer/tambah_customer_screen.h"
#include "view/master/master_card_delegate.h"
#include "view/master/master_list_model.h"
#include "view/supplier/data_supplier_screen.h"
#include "view/supplier/tambah_supplier_screen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>

namespace {
MasterFormScreen *makeForm(const QString &name, bool isEdit, const Row &row)
{
    if (name == "account")
        return new TambahAccountScreen(isEdit, row);
    if (name == "customer")
        return new TambahCustomerScreen(isEdit, row);
    if (name == "supplier")
        return new TambahSupplierScreen(isEdit, row);
    if (name == "bahan")
        return new TambahBahanScreen(isEdit, row);
    return new TambahBrgScreen(isEdit, row);
}
}

// The list and form screens, offscreen, against the fake server.
class TestMasterScreens : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeServer> server;
    std::unique_ptr<Navigator> nav;
    FakeTable table;

    MasterListScreen *openList(const QString &name, int rows)
    {
        const KindCase &k = kind(name);
        table.rows = FakeTable::make(k, rows);
        table.install(*server, k);
        MasterListScreen *s = makeList(name);
        nav->push(s);
        const bool loaded = QTest::qWaitFor([&] {
            return server->count(k.count) > 0 && s->rowsModel()->rowCount() == std::min(rows, 10);
        });
        return loaded ? s : nullptr;
    }
    void clickIcon(MasterListScreen *s, int row, MasterCardDelegate::Icon icon)
    {
        QAbstractItemView *v = s->listView();
        const QRect item = v->visualRect(s->rowsModel()->index(row));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, s->delegate()->iconRect(item, icon).center());
    }
    NotifHapus *dialog() { return nav->window()->findChild<NotifHapus *>(); }
    void answer(const QString &text)
    {
        NotifHapus *d = dialog();
        QVERIFY(d);
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->text() == text)
                b->click();
        QTRY_VERIFY(!dialog());
    }
    void addKinds()
    {
        QTest::addColumn<QString>("name");
        for (const KindCase &k : kinds())
            QTest::newRow(qPrintable(k.name)) << k.name;
    }

private slots:
    void init()
    {
        TestEnv::get().freshScope();
        TestEnv::get().notifier.clear();
        server = std::make_unique<FakeServer>();
        server->useForClient();
        nav = std::make_unique<Navigator>();
        nav->resize(1200, 800);
        nav->show();
    }
    void cleanup()
    {
        QVERIFY(settled());
        nav.reset();
    }

    void listLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("firstCell");
        QTest::newRow("account") << "account" << "Data Account" << "acno-001";
        QTest::newRow("customer") << "customer" << "Data Customer" << "kodec-001";
        QTest::newRow("supplier") << "supplier" << "Data Supplier" << "kodes-001";
        QTest::newRow("bahan") << "bahan" << "Data Bahan" << "kd_bhn-001";
        QTest::newRow("brg") << "brg" << "Data Barang" << "kd_brg-001";
    }
    // the footer texts and the paging controls, as a user pages through 25 rows
    void listLayout()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, firstCell);
        MasterListScreen *s = openList(name, 25);
        QVERIFY(s);
        QCOMPARE(s->title(), title);
        QCOMPARE(s->searchField()->placeholderText(), "Cari Disini");
        QCOMPARE(s->rowsModel()->numberText(0), "1.");
        QCOMPARE(s->rowsModel()->cellText(0, 0), firstCell);
        QCOMPARE(s->showingLabel()->text(), "Showing 1 to 10 of 25 entries");
        QVERIFY(s->showingLabel()->isVisible());
        QCOMPARE(s->pageSizeBox()->currentText(), "10");
        QVERIFY(s->previousButton()->styleSheet().contains("#BFBFBF"));
        QVERIFY(s->nextButton()->styleSheet().contains("black"));

        s->nextButton()->click();
        QTRY_COMPARE(s->showingLabel()->text(), "Showing 11 to 20 of 25 entries");
        QCOMPARE(s->pageField()->text(), "2");
        QCOMPARE(s->rowsModel()->numberText(0), "11.");
        s->nextButton()->click();
        QTRY_COMPARE(s->showingLabel()->text(), "Showing 21 to 25 of 25 entries");
        QVERIFY(s->nextButton()->styleSheet().contains("#BFBFBF"));
        QVERIFY(s->previousButton()->styleSheet().contains("black"));

        // typed page numbers act on Enter
        s->pageField()->clear();
        QTest::keyClicks(s->pageField(), " 01 ");
        QTest::keyClick(s->pageField(), Qt::Key_Return);
        QTRY_COMPARE(s->showingLabel()->text(), "Showing 1 to 10 of 25 entries");
        QCOMPARE(s->pageField()->text(), "1");

        // a new page size starts at page 1
        s->nextButton()->click();
        QTRY_COMPARE(s->pageField()->text(), "2");
        s->pageSizeBox()->setCurrentIndex(1);
        emit s->pageSizeBox()->activated(1);
        QTRY_COMPARE(s->showingLabel()->text(), "Showing 1 to 25 of 25 entries");
        QCOMPARE(s->pageField()->text(), "1");
    }

    void emptyTableShowsTidakAdaData()
    {
        MasterListScreen *s = makeList("customer");
        table.rows.clear();
        table.install(*server, kind("customer"));
        nav->push(s);
        QTRY_COMPARE(server->count("countcuspaginate"), 1);
        QVERIFY(settled());
        QVERIFY(s->emptyLabel()->isVisible());
        QCOMPARE(s->emptyLabel()->text(), "Tidak ada data");
        QVERIFY(!s->showingLabel()->isVisible());
        QVERIFY(!s->pageSizeBox()->isVisible());
        QVERIFY(s->previousButton()->isVisible() && s->nextButton()->isVisible() && s->pageField()->isVisible());
    }

    // A list whose load fails does not say "Tidak ada data" as if the server
    // had answered with no rows: it says "Error" and keeps what it showed.
    void failedLoadIsNoEmptyTable_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("malformed reply") << "malformed";
        QTest::newRow("no data") << "no data";
        QTest::newRow("no connection") << "no connection";
    }
    void failedLoadIsNoEmptyTable()
    {
        QFETCH(QString, failure);
        auto &notes = TestEnv::get().notifier;
        if (failure == "malformed")
            server->fallback(FakeServer::Answer::raw(200, "text/html", "<html>oops</html>"));
        else if (failure == "no data")
            server->fallback(FakeServer::Answer::raw(200, "application/json", R"({"rows":[]})"));
        else
            server.reset();
        MasterListScreen *s = makeList("supplier");
        nav->push(s);
        QTRY_COMPARE(notes.toasts.size(), 1);
        QVERIFY(settled());
        QCOMPARE(notes.lastToast().title, "Error");
        QVERIFY(!notes.lastToast().message.isEmpty());
        QVERIFY(!s->emptyLabel()->isVisible());
        // the rows shown stay through a failing search
        server = std::make_unique<FakeServer>();
        server->useForClient();
        table.rows = FakeTable::make(kind("supplier"), 4);
        table.install(*server, kind("supplier"));
        await(s->controller()->selectDataPaginate(false));
        QCOMPARE(s->rowsModel()->rowCount(), 4);
        server->on("carisup", FakeServer::Answer::raw(200, "text/html", "<html>oops</html>"));
        TestEnv::get().clock.fixed = TestEnv::get().clock.fixed.addSecs(5);
        QTest::keyClicks(s->searchField(), "x");
        QTRY_COMPARE(notes.toasts.size(), 2);
        TestEnv::get().clock.fixed = TestEnv::get().clock.fixed.addSecs(-5);
        QVERIFY(settled());
        QCOMPARE(s->rowsModel()->rowCount(), 4);
        QVERIFY(s->listView()->isVisible());
    }

    // the tabs of the materials and goods forms, built by their own names
    void itemTabsByTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("bahan") << "bahan";
        QTest::newRow("brg") << "brg";
    }
    void itemTabsByTheirNames()
    {
        QFETCH(QString, name);
        const bool bahan = name == "bahan";
        const QString word = bahan ? "Bahan" : "Barang";
        std::unique_ptr<QWidget> general(bahan ? KeteranganUmum(ctrl<BahanController>())
                                               : KeteranganUmum(ctrl<BrgController>()));
        std::unique_ptr<QWidget> other(bahan ? KeteranganLain(ctrl<BahanController>())
                                             : KeteranganLain(ctrl<BrgController>()));
        const auto labelsOf = [](QWidget *page) {
            QStringList out;
            for (QLabel *l : page->findChildren<QLabel *>())
                out << l->text();
            return out;
        };
        QCOMPARE(labelsOf(general.get()),
                 (QStringList{"Kode " + word, "Nama " + word, "Jenis", "Satuan", "Type", "Kodev"}));
        QCOMPARE(labelsOf(other.get()), (QStringList{"Kode " + word + " Lama", "Nama " + word + " Lama", "Kode", "Nama"}));
        // each input edits the controller's text of its key
        const QList<QLineEdit *> generalInputs = general->findChildren<QLineEdit *>();
        const QList<QLineEdit *> otherInputs = other->findChildren<QLineEdit *>();
        QCOMPARE(generalInputs.size(), 6);
        QCOMPARE(otherInputs.size(), 4);
        QTest::keyClicks(generalInputs.first(), "K-1");
        QTest::keyClicks(otherInputs.at(3), "lain");
        const KindCase &k = kind(name);
        MasterDataController *c = k.controller();
        QCOMPARE(c->field(k.keys.first())->text(), "K-1");
        QCOMPARE(c->field("NAMA")->text(), "lain");
        c->resetField();
    }

    // typing searches at every change; the text is there when the list opens again
    void searchSurvivesReopening()
    {
        MasterListScreen *s = openList("supplier", 40);
        QTest::keyClicks(s->searchField(), "01");
        QTRY_COMPARE(s->rowsModel()->rowCount(), 11);
        // the search for "0" was aborted by the one for "01"
        QCOMPARE(server->last("carisup")->value("cari"), QString("01"));
        QCOMPARE(s->showingLabel()->text(), "Showing 1 to 11 of 11 entries");
        QCOMPARE(s->rowsModel()->numberText(0), "1.");
        s->pop();
        const int pages = server->count("suppaginate");
        MasterListScreen *again = makeList("supplier");
        nav->push(again);
        QCOMPARE(again->searchField()->text(), "01");
        QTRY_COMPARE(server->count("suppaginate"), pages + 1);
        QCOMPARE(server->last("suppaginate")->value("cari"), "01");
        QTRY_COMPARE(again->showingLabel()->text(), "Showing 1 to 10 of 11 entries");
    }

    // "Tidak" deletes nothing; "Iya" deletes the row that was tapped, even
    // when the list changed while the dialog was open
    void deleteFromTheList_data() { addKinds(); }
    void deleteFromTheList()
    {
        QFETCH(QString, name);
        const KindCase &k = kind(name);
        MasterListScreen *s = openList(name, 25);
        clickIcon(s, 3, MasterCardDelegate::Icon::Delete);
        QTRY_VERIFY(dialog());
        answer("Tidak");
        QVERIFY(settled());
        QCOMPARE(server->count(k.remove), 0);

        const QString tappedId = rowText(s->rowsModel()->rowAt(3), "NO_ID");
        clickIcon(s, 3, MasterCardDelegate::Icon::Delete);
        QTRY_VERIFY(dialog());
        await(k.controller()->search("02"));
        QCOMPARE(s->rowsModel()->rowCount(), 7); // 002 and 020 to 025: another list now
        answer("Iya");
        QTRY_COMPARE(server->count(k.remove), 1);
        QCOMPARE(server->last(k.remove)->value("NO_ID"), tappedId);
        // then the current page again, with a true footer
        QTRY_COMPARE(s->showingLabel()->text(), "Showing 1 to 10 of 24 entries");
        QVERIFY(TestEnv::get().notifier.toasts.isEmpty());
    }

    void editIconOpensTheFilledForm_data() { addKinds(); }
    void editIconOpensTheFilledForm()
    {
        QFETCH(QString, name);
        const KindCase &k = kind(name);
        MasterListScreen *s = openList(name, 5);
        clickIcon(s, 1, MasterCardDelegate::Icon::Edit);
        auto *form = qobject_cast<MasterFormScreen *>(nav->top());
        QVERIFY(form);
        QVERIFY(form->isEdit);
        QVERIFY(form->title().startsWith("Edit "));
        QCOMPARE(form->input(form->labels().first())->text(), k.keys.first().toLower() + "-002");
        // save unchanged: an update keyed by the row's NO_ID
        form->saveButton()->click();
        QTRY_COMPARE(server->count(k.update), 1);
        QCOMPARE(server->last(k.update)->value("NO_ID"), "2");
        QTRY_COMPARE(nav->top(), s);
    }

    // every input, typed with its own text, goes out under its own key
    void formInputs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("titleAdd");
        QTest::addColumn<QString>("titleEdit");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("keys"); // under each label
        const QStringList partyLabels{"Alamat", "Kota", "Telepon", "No. Hp", "Faximile", "Kontak", "Email", "PKP", "NPWP", "AKT"};
        const QStringList partyKeys{"ALAMAT", "KOTA", "TELPON1", "HP", "FAX", "KONTAK", "EMAIL", "PKP", "NPWP", "AKT"};
        QTest::newRow("account") << "account" << "Tambah Account" << "Edit Account"
                                 << QStringList{"Keterangan Umum", "Keterangan Tambahan"}
                                 << QStringList{"Acno", "Nama", "Nama Kelompok", "Nama Grup"}
                                 << QStringList{"ACNO", "NAMA", "NAMA_KEL", "NM_GRUP"};
        QTest::newRow("customer") << "customer" << "Tambah Customer" << "Edit Customer"
                                  << QStringList{"Keterangan Umum", "Keterangan Lain"}
                                  << (QStringList{"Kode Customer", "Nama Customer"} + partyLabels
                                      + QStringList{"Bank", "No. Rekening", "Cabang Bank", "Kota Bank"})
                                  << (QStringList{"KODEC", "NAMAC"} + partyKeys
                                      + QStringList{"BANK", "BANK_REK", "BANK_CAB", "BANK_KOTA"});
        QTest::newRow("supplier") << "supplier" << "Tambah Supplier" << "Edit Supplier"
                                  << QStringList{"Keterangan Umum", "Keterangan Lain"}
                                  << (QStringList{"Kode Supplier", "Nama Supplier"} + partyLabels
                                      + QStringList{"Bank", "Nama Bank", "No. Rekening", "Cabang Bank", "Kota Bank",
                                                    "Barang", "Harga", "Diskon"})
                                  << (QStringList{"KODES", "NAMAS"} + partyKeys
                                      + QStringList{"BANK", "BANK_NAMA", "BANK_REK", "BANK_CAB", "BANK_KOTA", "BARANG",
                                                    "HARGA", "DISKON"});
        QTest::newRow("bahan") << "bahan" << "Tambah Bahan" << "Edit Bahan" << QStringList{"Keterangan Umum", "Keterangan Lain"}
                               << QStringList{"Kode Bahan", "Nama Bahan", "Jenis", "Satuan", "Type", "Kodev",
                                              "Kode Bahan Lama", "Nama Bahan Lama", "Kode", "Nama"}
                               << QStringList{"KD_BHN", "NA_BHN", "JENIS", "SATUAN", "TYPE", "KODEV", "KD_BHNLM",
                                              "NA_BHNLM", "KODE", "NAMA"};
        QTest::newRow("brg") << "brg" << "Tambah Barang" << "Edit Barang" << QStringList{"Keterangan Umum", "Keterangan Lain"}
                             << QStringList{"Kode Barang", "Nama Barang", "Jenis", "Satuan", "Type", "Kodev",
                                            "Kode Barang Lama", "Nama Barang Lama", "Kode", "Nama"}
                             << QStringList{"KD_BRG", "NA_BRG", "JENIS", "SATUAN", "TYPE", "KODEV", "KD_BRGLM",
                                            "NA_BRGLM", "KODE", "NAMA"};
    }
    void formInputs()
    {
        QFETCH(QString, name);
        QFETCH(QString, titleAdd);
        QFETCH(QString, titleEdit);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, keys);
        const KindCase &k = kind(name);
        // texts left from an earlier edit are gone when the add form opens
        for (const auto &f : k.controller()->formFields())
            f.field->setText("old");
        MasterFormScreen *form = makeForm(name, false, {});
        nav->push(form);
        QCOMPARE(form->title(), titleAdd);
        QCOMPARE(form->tabs()->count(), tabs.size());
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(form->tabs()->tabText(i), tabs.at(i));
        QCOMPARE(form->tabs()->currentIndex(), 0);
        QCOMPARE(form->labels(), labels);
        for (const QString &l : labels) {
            QVERIFY(form->input(l)->text().isEmpty());
            QTest::keyClicks(form->input(l), "typed " + l);
        }
        // saved from the second tab: both pages go
        form->tabs()->setCurrentIndex(1);
        form->saveButton()->click();
        QTRY_COMPARE(server->count(k.insert), 1);
        const auto req = *server->last(k.insert);
        QCOMPARE(req.keys(), k.keys);
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(req.value(keys.at(i)), "typed " + labels.at(i));
        for (const QString &key : k.keys)
            if (!keys.contains(key))
                QCOMPARE(req.value(key), ""); // no input: sent empty
        QTRY_VERIFY(nav->top() != form);

        MasterFormScreen *edit = makeForm(name, true, Row{{"NO_ID", 9}, {k.keys.at(0), "K9"}});
        nav->push(edit);
        QCOMPARE(edit->title(), titleEdit);
        QCOMPARE(edit->input(labels.at(0))->text(), "K9");
        QVERIFY(edit->input(labels.at(1))->text().isEmpty());
    }

    // a refused save keeps the form open with everything typed
    void failedSaveKeepsTheForm()
    {
        server->fallback(FakeServer::Answer::withStatus(500));
        MasterFormScreen *form = makeForm("supplier", false, {});
        nav->push(form);
        QTest::keyClicks(form->input("Kode Supplier"), "S1");
        QTest::keyClicks(form->input("Nama Supplier"), "Sumber");
        QTest::keyClicks(form->input("Harga"), "12a");
        form->saveButton()->click();
        QTRY_COMPARE(server->count("tambahsup"), 1);
        QTRY_COMPARE(TestEnv::get().notifier.lastToast().title, "Error");
        QCOMPARE(nav->top(), form);
        QCOMPARE(form->input("Harga")->text(), "12a");
        QCOMPARE(form->input("Kode Supplier")->text(), "S1");
        QCOMPARE(TestEnv::get().notifier.open, 0);
        // an empty name is refused before anything is sent
        form->input("Nama Supplier")->clear();
        emit form->input("Nama Supplier")->textEdited("");
        form->saveButton()->click();
        QTRY_COMPARE(TestEnv::get().notifier.lastToast().message, "Silahkan isi nama supplier !");
        QCOMPARE(server->count("tambahsup"), 1);
        // "Batal" closes without sending
        form->cancelButton()->click();
        QCOMPARE(nav->depth(), 0);
        QCOMPARE(server->requests().size(), 1);
    }
};

PEMBELIAN_TEST_MAIN(TestMasterScreens)
#include "test_master_screens.moc"

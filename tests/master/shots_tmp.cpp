#include "master_fixture.h"
#include "config/theme.h"
#include "view/account/data_account_screen.h"
#include "view/bahan/data_bahan_screen.h"
#include "view/bahan/tambah_bahan_screen.h"
#include "view/brg/data_brg_screen.h"
#include "view/brg/tambah_brg_screen.h"
#include "view/common/navigator.h"
#include "view/customer/data_customer_screen.h"
#include "view/customer/tambah_customer_screen.h"
#include "view/master/master_card_delegate.h"
#include "view/master/master_list_model.h"
#include "view/supplier/tambah_supplier_screen.h"
#include "view/base_widget/notif_hapus.h"
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>

class Shots : public QObject
{
    Q_OBJECT
    FakeServer server;
    FakeTable cus, acc, bhn, brg;
    void shot(QWidget *w, const char *name)
    {
        QTest::qWait(450);
        w->grab().save(QStringLiteral("/tmp/master_shots/%1.png").arg(name));
    }
private slots:
    void shots()
    {
        applyTheme(*static_cast<QApplication *>(QCoreApplication::instance()));
        server.useForClient();
        cus.rows = FakeTable::make(kind("customer"), 300);
        for (Row &r : cus.rows) {
            r["NAMAC"] = "PT. Pelanggan Sejahtera " + rowText(r, "NO_ID");
            r["ALAMAT"] = "Jl. Merdeka No. " + rowText(r, "NO_ID");
            r["KOTA"] = "Surabaya";
        }
        cus.install(server, kind("customer"));
        acc.rows = FakeTable::make(kind("account"), 120);
        acc.install(server, kind("account"));
        bhn.rows = FakeTable::make(kind("bahan"), 250);
        bhn.install(server, kind("bahan"));
        brg.rows = FakeTable::make(kind("brg"), 250);
        brg.install(server, kind("brg"));
        server.on("tambahcus", FakeServer::Answer::withStatus(200));
        Navigator nav;
        nav.resize(1280, 800);
        nav.show();
        auto *s = new DataCustomerScreen;
        nav.push(s);
        QTRY_COMPARE(s->rowsModel()->rowCount(), 10);
        shot(&nav, "01_customer_page1");
        s->nextButton()->click();
        QTRY_COMPARE(s->pageField()->text(), "2");
        shot(&nav, "02_customer_page2");
        QTest::keyClicks(s->searchField(), "01");
        QTRY_COMPARE(s->rowsModel()->rowCount(), 13);
        shot(&nav, "03_customer_search");
        QListView *v = s->listView();
        QTest::mouseMove(v->viewport(), s->delegate()->iconRect(v->visualRect(s->rowsModel()->index(1)), MasterCardDelegate::Icon::Delete).center());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, s->delegate()->iconRect(v->visualRect(s->rowsModel()->index(1)), MasterCardDelegate::Icon::Delete).center());
        shot(&nav, "04_delete_dialog");
        for (auto *b : nav.findChild<NotifHapus *>()->findChildren<QPushButton *>())
            if (b->text() == "Iya")
                b->click();
        QTest::qWait(400);
        shot(&nav, "05_after_delete");
        s->addButton()->click();
        auto *f = qobject_cast<MasterFormScreen *>(nav.top());
        for (const QString &l : f->labels())
            QTest::keyClicks(f->input(l), l.left(3) + " x");
        shot(&nav, "06_customer_add_tab1");
        f->tabs()->setCurrentIndex(1);
        shot(&nav, "07_customer_add_tab2");
        f->saveButton()->click();
        QTRY_VERIFY(nav.top() == s);
        shot(&nav, "08_after_save");
        clickEdit(s, 2);
        shot(&nav, "09_customer_edit");
        nav.pop();
        nav.push(new TambahSupplierScreen(true, Row{{"NO_ID", 3}, {"KODES", "S3"}, {"NAMAS", "CV Sumber"}, {"HARGA", "1000"}, {"DISKON", "5"}}));
        qobject_cast<MasterFormScreen *>(nav.top())->tabs()->setCurrentIndex(1);
        shot(&nav, "10_supplier_edit_tab2");
        nav.pop();
        nav.pop();
        auto *a = new DataAccountScreen;
        nav.push(a);
        QTRY_COMPARE(a->rowsModel()->rowCount(), 10);
        shot(&nav, "11_account_list");
        nav.pop();
        auto *b = new DataBahanScreen;
        nav.push(b);
        QTRY_COMPARE(b->rowsModel()->rowCount(), 10);
        b->pageField()->setText("25");
        QTest::keyClick(b->pageField(), Qt::Key_Return);
        QTRY_COMPARE(b->pageField()->text(), "25");
        shot(&nav, "12_bahan_last_page");
        b->addButton()->click();
        shot(&nav, "13_bahan_add_tab1");
        qobject_cast<MasterFormScreen *>(nav.top())->tabs()->setCurrentIndex(1);
        shot(&nav, "14_bahan_add_tab2");
        nav.pop();
        nav.pop();
        auto *g = new DataBrgScreen;
        nav.push(g);
        QTRY_COMPARE(g->rowsModel()->rowCount(), 10);
        shot(&nav, "15_brg_list");
        nav.push(new TambahBrgScreen(true, g->rowsModel()->rowAt(0)));
        shot(&nav, "16_brg_edit");
    }
    void clickEdit(MasterListScreen *s, int row)
    {
        QListView *v = s->listView();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, s->delegate()->iconRect(v->visualRect(s->rowsModel()->index(row)), MasterCardDelegate::Icon::Edit).center());
    }
};
PEMBELIAN_TEST_MAIN(Shots)
#include "shots_tmp.moc"

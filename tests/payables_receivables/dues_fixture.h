#pragma once
// The payables and the receivables behind one face, so that what they share
// is tested as one table over both sides: payments ("hutbahan", "piu"),
// whose lines settle purchases or sales, and transactions ("thutbahan",
// "tpiu"), flat records booked against one purchase or sale. Names and texts
// are written out here, not read from the code under test.
#include "controller/belibahan_controller.h"
#include "controller/hutbahan_controller.h"
#include "controller/jual_controller.h"
#include "controller/piu_controller.h"
#include "controller/thutbahan_controller.h"
#include "controller/tpiu_controller.h"
#include "master/master_fixture.h"         // the transactions' endpoints, pagedKinds()
#include "support/document_kinds.h"
#include "view/document/document_form.h"
#include "view/document/register_screen.h"
#include "view/hutbahan/add_hutbahan_screen.h"
#include "view/hutbahan/data_hutbahan_screen.h"
#include "view/master/master_form_screen.h"
#include "view/master/master_list_screen.h"
#include "view/piu/add_piu_screen.h"
#include "view/piu/data_piu_screen.h"
#include "view/pobahan/pilih_supplier.h"
#include "view/so/pilih_customer.h"
#include "view/thutbahan/data_thutbahan_screen.h"
#include "view/thutbahan/pilih_belibahan.h"
#include "view/thutbahan/tambah_thutbahan_screen.h"
#include "view/tpiu/data_tpiu_screen.h"
#include "view/tpiu/pilih_jual.h"
#include "view/tpiu/tambah_tpiu_screen.h"

#include <QJsonValue>
#include <QWidget>
#include <functional>

// One side's party as its rows and screens name it.
struct Party
{
    QString code; // KODES, KODEC
    QString name; // NAMAS, NAMAC
    QString word; // "Supplier", "Customer"
};

// A payment kind: its operations by their own names, what it sends and
// where, and how its screens read.
struct PaymentKind
{
    QString name;
    DocumentController *c = nullptr;
    std::function<QCoro::Task<void>()> initAdd;
    std::function<QCoro::Task<void>(Row)> initEdit;
    std::function<QCoro::Task<bool>()> save;
    std::function<QCoro::Task<bool>()> edit;
    std::function<QCoro::Task<bool>(QString)> remove;
    std::function<const Rows &()> offered; // the documents the line search offers
    std::function<DocumentLines *()> cart; // the payment's lines
    QString prefix, infix;                 // "HUT" + yyMM + "BH-" + n
    QString settledPrefix;                 // the settled documents' numbers: "BL" + yyMM + infix + n
    QString table, detailTable, flag;
    QString list, deletion, headerInsert, lineInsert, headerUpdate;
    QString settledKey;                  // NO_BELI, NO_JUAL
    QString openDocuments, allDocuments; // the searches of a new and of an opened payment
    Party party;
    QString partySearch;             // the party picker's search
    QString title, formTitle, saved; // register, new form, the success dialog
    std::function<DocumentRegisterScreen *()> registerScreen;
    std::function<DocumentFormScreen *()> newForm;
    std::function<RowPicker *(QWidget *window)> partyPicker; // the open party picker, if any

    QString number(const char *yyMM, int n) const { return prefix + yyMM + infix + QString::number(n); }
    QString settled(const char *yyMM, int n) const
    {
        return settledPrefix + yyMM + infix + QString::number(n);
    }
    QStringList headerKeys() const
    {
        return {"NO_BUKTI", "TGL",   "PER",   party.code, party.name, "ALAMAT",
                "KOTA",     "NOTES", "BAYAR", "TOTAL",    "FLAG",     "USRNM"};
    }
    QStringList lineKeys() const
    {
        return {"REC", "NO_BUKTI", settledKey, "NOTES", "TOTAL", "BAYAR", "FLAG", "PER"};
    }
    TextField *field(const QString &key) const { return c->field(key); }
    // a document as the payment's searches offer it
    Row document(const QString &number, const QJsonValue &total, const QJsonValue &notes = QJsonValue(),
                 int id = 1) const
    {
        Row r{{"NO_ID", id},
              {"NO_BUKTI", number},
              {"TOTAL", total},
              {party.code, "P01"},
              {party.name, "CV Sumber"}};
        if (!notes.isNull())
            r.insert("NOTES", notes);
        return r;
    }
};

// the newest open picker of one class over the window
template <class W> RowPicker *openPicker(QWidget *window)
{
    const QList<W *> all = window->findChildren<W *>();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

inline PaymentKind paymentKind(const QString &name)
{
    PaymentKind k;
    k.name = name;
    if (name == QLatin1String("hutbahan")) {
        auto *c = ctrl<HutbahanController>();
        k.c = c;
        k.initAdd = [c] { return c->initData_addHutbahan(); };
        k.initEdit = [c](Row r) { return c->initData_editHutbahan(std::move(r)); };
        k.save = [c] { return c->saveHutbahan(); };
        k.edit = [c] { return c->editHutbahan(); };
        k.remove = [c](QString n) { return c->deleteHutbahan(std::move(n)); };
        k.offered = [c]() -> const Rows & { return c->beliList(); };
        k.cart = [c] { return c->data_beli_keranjang(); };
        k.prefix = "HUT";
        k.infix = "BH-";
        k.settledPrefix = "BL";
        k.table = "hut";
        k.detailTable = "hutd";
        k.flag = "PH";
        k.list = "tampil_hut_bahan";
        k.deletion = "hapus_hut_bahan";
        k.headerInsert = "tambah_header_hut_bahan";
        k.lineInsert = "tambah_detail_hut_bahan";
        k.headerUpdate = "edit_header_hut_bahan";
        k.settledKey = "NO_BELI";
        k.openDocuments = "cari_beli_bahan_hut";
        k.allDocuments = "cari_beli_bahan";
        k.party = {"KODES", "NAMAS", "Supplier"};
        k.partySearch = "carisup";
        k.title = "Pembayaran Hutang Bahan";
        k.formTitle = "Tambah Pembayaran Hutang Bahan";
        k.saved = "Berhasil menyimpan Pembayaran Hutang Bahan...!!";
        k.registerScreen = [] { return new DataHutbahanScreen(); };
        k.newForm = [] { return new AddHutbahanScreen(false); };
        k.partyPicker = &openPicker<PilihSupplier>;
    } else {
        auto *c = ctrl<PiuController>();
        k.c = c;
        k.initAdd = [c] { return c->initData_addPiu(); };
        k.initEdit = [c](Row r) { return c->initData_editPiu(std::move(r)); };
        k.save = [c] { return c->savePiu(); };
        k.edit = [c] { return c->editPiu(); };
        k.remove = [c](QString n) { return c->deletePiu(std::move(n)); };
        k.offered = [c]() -> const Rows & { return c->jualList(); };
        k.cart = [c] { return c->data_jual_keranjang(); };
        k.prefix = "PIU";
        k.infix = "BR-";
        k.settledPrefix = "JL";
        k.table = "piu";
        k.detailTable = "piud";
        k.flag = "PP";
        k.list = "tampil_piu";
        k.deletion = "hapus_piu";
        k.headerInsert = "tambah_header_piu";
        k.lineInsert = "tambah_detail_piu";
        k.headerUpdate = "edit_header_piu";
        k.settledKey = "NO_JUAL";
        k.openDocuments = "cari_jual_piu";
        k.allDocuments = "cari_jual";
        k.party = {"KODEC", "NAMAC", "Customer"};
        k.partySearch = "caricus";
        k.title = "Pembayaran Piutang";
        k.formTitle = "Tambah Pembayaran Piutang";
        k.saved = "Berhasil menyimpan Pembayaran Piutang...!!";
        k.registerScreen = [] { return new DataPiuScreen(); };
        k.newForm = [] { return new AddPiuScreen(false); };
        k.partyPicker = &openPicker<PilihCustomer>;
    }
    return k;
}

// A transaction kind: its operations by their own names, its checks' words
// and how its screens read. Its endpoints are its row of pagedKinds().
struct TransactionKind
{
    QString name; // as in pagedKinds()
    TransactionController *c = nullptr;
    std::function<QCoro::Task<void>(Row)> initEdit;
    std::function<QCoro::Task<bool>()> add;
    std::function<QCoro::Task<bool>(QJsonValue)> edit;
    QString prefix, infix, flag;
    QString countTable;   // whose rows of the month number a new record
    QString referenceKey; // NO_BELI, NO_JUAL
    QString referencePrefix;
    Party party;
    QString referenceLabel;                          // "No Beli"
    QString noNameOnAdd, noCodeOnEdit, noNameOnEdit; // the checks' words
    QString added, edited;
    QString title;          // "Transaksi Hutang Bahan"
    QString pickerTitle;    // "Pilih Beli Bahan"
    QString documentSearch; // the picker's search
    std::function<MasterListScreen *()> registerScreen;
    std::function<MasterFormScreen *()> newForm;
    std::function<RowPicker *(QWidget *window)> picker; // the open document picker, if any

    QString number(const char *yyMM, int n) const { return prefix + yyMM + infix + QString::number(n); }
    QString reference(const char *yyMM, int n) const
    {
        return referencePrefix + yyMM + infix + QString::number(n);
    }
    QStringList keys() const
    {
        return {"NO_BUKTI", "TGL",   referenceKey, party.code, party.name,
                "TOTAL",    "NOTES", "FLAG",       "PER",      "USRNM"};
    }
    TextField *field(const QString &key) const { return c->field(key); }
};

inline TransactionKind transactionKind(const QString &name)
{
    TransactionKind k;
    k.name = name;
    if (name == QLatin1String("thutbahan")) {
        auto *c = ctrl<ThutbahanController>();
        k.c = c;
        k.initEdit = [c](Row r) { return c->init_edit_thutbahan(std::move(r)); };
        k.add = [c] { return c->daftar_thutbahan(); };
        k.edit = [c](QJsonValue id) { return c->edit_thutbahan(std::move(id)); };
        k.prefix = "THUT";
        k.infix = "BH-";
        k.flag = "HT";
        k.countTable = "beli";
        k.referenceKey = "NO_BELI";
        k.referencePrefix = "BL";
        k.party = {"KODES", "NAMAS", "Supplier"};
        k.referenceLabel = "No Beli";
        k.noNameOnAdd = "Silahkan isi nama supplier !";
        k.noCodeOnEdit = "Silahkan isi kode !";
        k.noNameOnEdit = "Silahkan isi nama !";
        k.added = "Berhasil menambah transaksi hutang bahan !";
        k.edited = "Berhasil Mengedit Transaksi Hutang Bahan !";
        k.title = "Transaksi Hutang Bahan";
        k.pickerTitle = "Pilih Beli Bahan";
        k.documentSearch = "cari_beli_bahan";
        k.registerScreen = [] { return new DataThutbahanScreen(); };
        k.newForm = [] { return new TambahThutbahanScreen(false, Row()); };
        k.picker = &openPicker<PilihBelibahan>;
    } else {
        auto *c = ctrl<TpiuController>();
        k.c = c;
        k.initEdit = [c](Row r) { return c->init_edit_tpiu(std::move(r)); };
        k.add = [c] { return c->daftar_tpiu(); };
        k.edit = [c](QJsonValue id) { return c->edit_tpiu(std::move(id)); };
        k.prefix = "TPIU";
        k.infix = "BR-";
        k.flag = "PT";
        k.countTable = "jual";
        k.referenceKey = "NO_JUAL";
        k.referencePrefix = "JL";
        k.party = {"KODEC", "NAMAC", "Customer"};
        k.referenceLabel = "No Jual";
        k.noNameOnAdd = "Silahkan isi nama customer !";
        k.noCodeOnEdit = "Silahkan isi kode customer !";
        k.noNameOnEdit = "Silahkan isi nama customer !";
        k.added = "Berhasil menambah transaksi piutang !";
        k.edited = "Berhasil Mengedit Transaksi Piutang !";
        k.title = "Transaksi Piutang";
        k.pickerTitle = "Pilih Penjualan";
        k.documentSearch = "cari_jual";
        k.registerScreen = [] { return new DataTpiuScreen(); };
        k.newForm = [] { return new TambahTpiuScreen(false, Row()); };
        k.picker = &openPicker<PilihJual>;
    }
    return k;
}

inline const QStringList &paymentKinds()
{
    static const QStringList k{"hutbahan", "piu"};
    return k;
}

inline const QStringList &transactionKinds()
{
    static const QStringList k{"thutbahan", "tpiu"};
    return k;
}

inline bool toasted(const QString &title, const QString &message)
{
    return TestEnv::get().notifier.has(title, message);
}

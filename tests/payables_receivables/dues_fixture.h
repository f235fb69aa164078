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
#include "master/master_fixture.h" // the transactions' endpoints, pagedKinds()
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

// the words of each side's payments, written out
struct PaymentTexts
{
    const char *name, *prefix, *infix, *settledPrefix, *flag, *settledKey, *openDocuments, *allDocuments;
    Party party;
    const char *partySearch, *title, *formTitle, *saved;
};

// clang-format off
inline const PaymentTexts paymentTexts[] = {
    {"hutbahan", "HUT", "BH-", "BL", "PH", "NO_BELI", "cari_beli_bahan_hut", "cari_beli_bahan",
     {"KODES", "NAMAS", "Supplier"}, "carisup",
     "Pembayaran Hutang Bahan", "Tambah Pembayaran Hutang Bahan", "Berhasil menyimpan Pembayaran Hutang Bahan...!!"},
    {"piu",      "PIU", "BR-", "JL", "PP", "NO_JUAL", "cari_jual_piu",       "cari_jual",
     {"KODEC", "NAMAC", "Customer"}, "caricus",
     "Pembayaran Piutang",      "Tambah Pembayaran Piutang",      "Berhasil menyimpan Pembayaran Piutang...!!"},
};
// clang-format on

template <class C, class List, class Form, class Picker>
void bindPayment(PaymentKind &k, const Rows &(C::*offered)() const, DocumentLines *(C::*cart)() const)
{
    auto *c = static_cast<C *>(k.c);
    k.offered = [c, offered]() -> const Rows & { return (c->*offered)(); };
    k.cart = [c, cart] { return (c->*cart)(); };
    k.registerScreen = [] { return new List(); };
    k.newForm = [] { return new Form(false); };
    k.partyPicker = &openPicker<Picker>;
}

// the payment's operations, endpoints and tables come from the kinds' registry
inline PaymentKind paymentKind(const QString &name)
{
    const KindUnderTest d = kindUnderTest(name);
    PaymentKind k;
    k.name = name;
    k.c = d.c;
    k.initAdd = d.initAdd;
    k.initEdit = d.initEdit;
    k.save = d.save;
    k.edit = d.edit;
    k.remove = d.remove;
    k.table = d.headerTable;
    k.detailTable = d.detailTable;
    k.list = d.listEndpoint;
    k.deletion = d.deleteEndpoint;
    k.headerInsert = d.headerInsert;
    k.lineInsert = d.lineInsert;
    k.headerUpdate = d.headerUpdate;
    const PaymentTexts &t = name == QLatin1String("hutbahan") ? paymentTexts[0] : paymentTexts[1];
    k.prefix = t.prefix;
    k.infix = t.infix;
    k.settledPrefix = t.settledPrefix;
    k.flag = t.flag;
    k.settledKey = t.settledKey;
    k.openDocuments = t.openDocuments;
    k.allDocuments = t.allDocuments;
    k.party = t.party;
    k.partySearch = t.partySearch;
    k.title = t.title;
    k.formTitle = t.formTitle;
    k.saved = t.saved;
    if (name == QLatin1String("hutbahan"))
        bindPayment<HutbahanController, DataHutbahanScreen, AddHutbahanScreen, PilihSupplier>(
            k, &HutbahanController::beliList, &HutbahanController::data_beli_keranjang);
    else
        bindPayment<PiuController, DataPiuScreen, AddPiuScreen, PilihCustomer>(
            k, &PiuController::jualList, &PiuController::data_jual_keranjang);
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

// the words of each side's transactions, written out
struct TransactionTexts
{
    const char *name, *prefix, *infix, *flag, *countTable, *referenceKey, *referencePrefix;
    Party party;
    const char *referenceLabel, *noNameOnAdd, *noCodeOnEdit, *noNameOnEdit, *added, *edited;
    const char *title, *pickerTitle, *documentSearch;
};

// clang-format off
inline const TransactionTexts transactionTexts[] = {
    {"thutbahan", "THUT", "BH-", "HT", "beli", "NO_BELI", "BL", {"KODES", "NAMAS", "Supplier"}, "No Beli",
     "Silahkan isi nama supplier !", "Silahkan isi kode !", "Silahkan isi nama !",
     "Berhasil menambah transaksi hutang bahan !", "Berhasil Mengedit Transaksi Hutang Bahan !",
     "Transaksi Hutang Bahan", "Pilih Beli Bahan", "cari_beli_bahan"},
    {"tpiu",      "TPIU", "BR-", "PT", "jual", "NO_JUAL", "JL", {"KODEC", "NAMAC", "Customer"}, "No Jual",
     "Silahkan isi nama customer !", "Silahkan isi kode customer !", "Silahkan isi nama customer !",
     "Berhasil menambah transaksi piutang !", "Berhasil Mengedit Transaksi Piutang !",
     "Transaksi Piutang", "Pilih Penjualan", "cari_jual"},
};
// clang-format on

template <class C, class List, class Form, class Picker>
void bindTransaction(TransactionKind &k, QCoro::Task<void> (C::*open)(Row), QCoro::Task<bool> (C::*add)(),
                     QCoro::Task<bool> (C::*edit)(QJsonValue))
{
    auto *c = ctrl<C>();
    k.c = c;
    k.initEdit = [c, open](Row r) { return (c->*open)(std::move(r)); };
    k.add = [c, add] { return (c->*add)(); };
    k.edit = [c, edit](QJsonValue id) { return (c->*edit)(std::move(id)); };
    k.registerScreen = [] { return new List(); };
    k.newForm = [] { return new Form(false, Row()); };
    k.picker = &openPicker<Picker>;
}

inline TransactionKind transactionKind(const QString &name)
{
    const TransactionTexts &t =
        name == QLatin1String("thutbahan") ? transactionTexts[0] : transactionTexts[1];
    TransactionKind k;
    k.name = name;
    k.prefix = t.prefix;
    k.infix = t.infix;
    k.flag = t.flag;
    k.countTable = t.countTable;
    k.referenceKey = t.referenceKey;
    k.referencePrefix = t.referencePrefix;
    k.party = t.party;
    k.referenceLabel = t.referenceLabel;
    k.noNameOnAdd = t.noNameOnAdd;
    k.noCodeOnEdit = t.noCodeOnEdit;
    k.noNameOnEdit = t.noNameOnEdit;
    k.added = t.added;
    k.edited = t.edited;
    k.title = t.title;
    k.pickerTitle = t.pickerTitle;
    k.documentSearch = t.documentSearch;
    if (name == QLatin1String("thutbahan")) {
        using C = ThutbahanController;
        bindTransaction<C, DataThutbahanScreen, TambahThutbahanScreen, PilihBelibahan>(
            k, &C::init_edit_thutbahan, &C::daftar_thutbahan, &C::edit_thutbahan);
    } else {
        using C = TpiuController;
        bindTransaction<C, DataTpiuScreen, TambahTpiuScreen, PilihJual>(k, &C::init_edit_tpiu,
                                                                        &C::daftar_tpiu, &C::edit_tpiu);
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

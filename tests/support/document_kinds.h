#pragma once
// Every document kind on the one document mechanism behind one face, so that
// what they share is tested as one table with a row per kind. The endpoints,
// tables and form keys the server expects are written out here, never read
// from the kinds' descriptors.
#include "controller/bankkeluar_controller.h"
#include "controller/bankmasuk_controller.h"
#include "controller/belibahan_controller.h"
#include "controller/document_controller.h"
#include "controller/hutbahan_controller.h"
#include "controller/jual_controller.h"
#include "controller/kaskeluar_controller.h"
#include "controller/kasmasuk_controller.h"
#include "controller/login_controller.h"
#include "controller/memo_controller.h"
#include "controller/mutasibhn_controller.h"
#include "controller/mutasibrg_controller.h"
#include "controller/pakaibhn_controller.h"
#include "controller/piu_controller.h"
#include "controller/pobahan_controller.h"
#include "controller/so_controller.h"
#include "controller/surat_controller.h"
#include "controller/terimabhn_controller.h"
#include "core/registry.h"
#include "support/fake_server.h"
#include "support/test_env.h"

#include <functional>
#include <optional>

struct KindUnderTest
{
    QString name;
    DocumentController *c = nullptr;
    const DocumentKind *kind = nullptr;
    QString listEndpoint;
    QString deleteEndpoint;
    QString itemEndpoint; // what the line search reads (empty: the form searches nothing)
    QString headerTable;  // where the header rows are kept (and a number is looked up)
    QString detailTable;  // where the lines are kept
    QString headerInsert, lineInsert, headerUpdate;
    QString lineInsertOnUpdate; // the lines of an edit
    TextField *notes = nullptr; // "Keterangan": KET of a journal or a voucher, NOTES of the others
    QString partyCode;          // KODES, KODEC, BACNO (empty: no party)
    QString partyName;          // NAMAS, NAMAC, BNAMA
    QString partyLabel;         // "supplier", "customer", "akun"
    std::function<QCoro::Task<void>()> initAdd;
    std::function<QCoro::Task<void>(Row)> initEdit;
    std::function<QCoro::Task<bool>()> save;
    std::function<QCoro::Task<bool>()> edit;
    std::function<QCoro::Task<bool>(QString)> remove;
    bool priced = true;
    // the form keys the server expects
    QStringList headerKeys;
    QStringList lineKeys;
    QStringList updateLineKeys;

    // the supplier documents' header text (null for receipts)
    TextField *supplier(const char *key) const { return c->field(QString::fromLatin1(key)); }
    bool hasSupplier() const { return supplier("KODES") != nullptr; }
    bool isMemo() const { return name == QLatin1String("memo"); }
    bool isVoucher() const
    {
        return name.startsWith(QLatin1String("bk")) || name.startsWith(QLatin1String("bb"));
    }
    bool isPayment() const { return name == QLatin1String("hutbahan") || name == QLatin1String("piu"); }
    bool isUse() const { return name == QLatin1String("pk"); }
    bool isGoods() const { return name == QLatin1String("kb"); }
    QString codeKey() const { return isMemo() ? "ACNO" : isGoods() ? "KD_BRG" : "KD_BHN"; }
    QString nameKey() const { return isMemo() ? "NACNO" : isGoods() ? "NA_BRG" : "NA_BHN"; }
};

// purchasing: po tr bl; sales: so sj jl; journal and stock: memo ka kb pk;
// payments: hutbahan piu; cash and bank vouchers: bkm bkk bbm bbk
KindUnderTest kindUnderTest(const QString &name);

inline QStringList purchasingKinds()
{
    return {"po", "tr", "bl"};
}
inline QStringList salesKinds()
{
    return {"so", "sj", "jl"};
}
inline QStringList journalKinds()
{
    return {"memo", "ka", "kb", "pk"};
}
inline QStringList settlementKinds()
{
    return {"hutbahan", "piu"};
}
inline QStringList voucherKinds()
{
    return {"bkm", "bkk", "bbm", "bbk"};
}
// every kind of document
inline QStringList everyKind()
{
    return purchasingKinds() + salesKinds() + journalKinds() + settlementKinds() + voucherKinds();
}

// one row per kind, for a test that runs over every kind of one family
inline void kindRows(const QStringList &kinds)
{
    QTest::addColumn<QString>("kind");
    for (const QString &k : kinds)
        QTest::newRow(qPrintable(k)) << k;
}

// a document ready to save: number, date, party (where the kind has one),
// note and three lines (a balanced journal: 1500 debit against 1000 + 500
// credit; a payment settles three documents)
void fillForm(const KindUnderTest &k, const QString &number);

// binds the five operations of a kind under their own names
template <class K, class C>
void bindOperations(K &k, C *c, QCoro::Task<void> (C::*add)(), QCoro::Task<void> (C::*open)(Row),
                    QCoro::Task<bool> (C::*save)(), QCoro::Task<bool> (C::*edit)(),
                    QCoro::Task<bool> (C::*remove)(QString))
{
    k.c = c;
    k.initAdd = [c, add] { return (c->*add)(); };
    k.initEdit = [c, open](Row r) { return (c->*open)(std::move(r)); };
    k.save = [c, save] { return (c->*save)(); };
    k.edit = [c, edit] { return (c->*edit)(); };
    k.remove = [c, remove](QString n) { return (c->*remove)(std::move(n)); };
}

class PrintRecorder;

// A scripted server for the client and a fresh run, with the period
// preference set (empty: left unset) and, if given, prints recorded.
FakeServer *startScriptedRun(QObject *owner, const QString &period = QStringLiteral("11/2026"),
                             PrintRecorder *printer = nullptr);
// its end: the server gone, the period and the print service reset
void endScriptedRun(FakeServer *&server);

// a fresh run: new controllers, a manager logged in as "budi", overlay and toasts cleared
void freshRun(int role = 1);

QStringList formKeys(const Form &form);
QStringList formValues(const Form &form);
QString formValue(const Form &form, const QString &key);

// a goods line as the server stores it (the order's or the note's lines)
Row goodsLine(int id, const QString &code, const QJsonValue &harga, const QJsonValue &qty,
              const QString &ket = QString());
// a line in the cart as an import or an opened document puts it there
void putLine(DocumentController *c, const Row &stored);

// a material row as the line search offers it
Row material(const QString &code, std::optional<QString> ket = std::nullopt);

// a line added as the form adds one, then its price (where the kind has one) and quantity typed
void addLine(DocumentController *c, const QString &code, double harga, double qty,
             std::optional<QString> ket = std::nullopt);

// an account, a material or a goods item as the kind's line search offers it
Row offeredItem(const KindUnderTest &k, const QString &code, std::optional<QString> note = std::nullopt);

// A line added as the form adds one, then its numbers typed: the debit and
// credit of a journal line; the quantity (and for corrections the recorded
// and counted stock) of a stock line.
void addLine(const KindUnderTest &k, const QString &code, double a, double b = 0, double fisik = 0,
             std::optional<QString> note = std::nullopt);

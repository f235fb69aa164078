#pragma once
// The four cash and bank books behind one face, so that what they share is
// tested as one table over "bkm", "bkk", "bbm" and "bbk".
#include "controller/bankkeluar_controller.h"
#include "controller/bankmasuk_controller.h"
#include "controller/kaskeluar_controller.h"
#include "controller/kasmasuk_controller.h"
#include "support/document_kinds.h"

#include <functional>

class Screen;

struct BookUnderTest
{
    QString name;
    KasbankController *c = nullptr;
    // what the server expects, written out here (not read from the code)
    QString tipe;
    QString table;
    QString tableDetail;
    QString listEndpoint;
    QString headerInsert;
    QString lineInsert;
    QString headerUpdate;
    QString accountsEndpoint; // what the account picker lists
    QString title;
    std::function<QCoro::Task<void>()> initAdd;
    std::function<QCoro::Task<void>(Row)> initEdit;
    std::function<QCoro::Task<bool>()> save;
    std::function<QCoro::Task<bool>()> edit;
    std::function<QCoro::Task<bool>(QString)> remove;
};

inline BookUnderTest bookUnderTest(const QString &name)
{
    BookUnderTest b;
    b.name = name;
    const bool cash = name.startsWith(QLatin1String("bk"));
    b.table = cash ? QStringLiteral("kas") : QStringLiteral("bank");
    b.tableDetail = b.table + QLatin1Char('d');
    b.headerInsert = QStringLiteral("tambah_header_") + b.table;
    b.lineInsert = QStringLiteral("tambah_detail_") + b.table;
    b.headerUpdate = QStringLiteral("edit_header_") + b.table;
    b.accountsEndpoint = cash ? QStringLiteral("modal_acc_kas") : QStringLiteral("modal_acc_bank");
    b.tipe = name.toUpper();
    if (name == QLatin1String("bkm")) {
        b.listEndpoint = QStringLiteral("tampil_kas_masuk");
        b.title = QStringLiteral("Kas Masuk");
        using C = KasmasukController;
        bindOperations(b, ctrl<C>(), &C::initData_addKasmasuk, &C::initData_editKasmasuk, &C::saveKasmasuk,
                       &C::editKasmasuk, &C::deleteKasmasuk);
    } else if (name == QLatin1String("bkk")) {
        b.listEndpoint = QStringLiteral("tampil_kas_keluar");
        b.title = QStringLiteral("Kas Keluar");
        using C = KaskeluarController;
        bindOperations(b, ctrl<C>(), &C::initData_addKaskeluar, &C::initData_editKaskeluar, &C::saveKaskeluar,
                       &C::editKaskeluar, &C::deleteKaskeluar);
    } else if (name == QLatin1String("bbm")) {
        b.listEndpoint = QStringLiteral("tampil_bank_masuk");
        b.title = QStringLiteral("Bank Masuk");
        using C = BankmasukController;
        bindOperations(b, ctrl<C>(), &C::initData_addBankmasuk, &C::initData_editBankmasuk, &C::saveBankmasuk,
                       &C::editBankmasuk, &C::deleteBankmasuk);
    } else {
        b.listEndpoint = QStringLiteral("tampil_bank_keluar");
        b.title = QStringLiteral("Bank Keluar");
        using C = BankkeluarController;
        bindOperations(b, ctrl<C>(), &C::initData_addBankkeluar, &C::initData_editBankkeluar,
                       &C::saveBankkeluar, &C::editBankkeluar, &C::deleteBankkeluar);
    }
    return b;
}

inline void addBooks()
{
    QTest::addColumn<QString>("book");
    for (const char *b : {"bkm", "bkk", "bbm", "bbk"})
        QTest::newRow(b) << QString::fromLatin1(b);
}

// an account row as the account lookups answer it
inline Row account(int id, const QString &acno, const QString &nama)
{
    return Row{{"NO_ID", id}, {"ACNO", acno}, {"NAMA", nama}};
}

// a line added as the form's account search adds one, with its amount (none: never typed)
inline void addAccountLine(KasbankController *c, const QString &acno, const QString &nama,
                           std::optional<double> jumlah, std::optional<QString> uraian = std::nullopt)
{
    c->addKeranjang(account(7, acno, nama));
    DocumentLines *lines = c->data_account_keranjang();
    const int i = lines->size() - 1;
    if (jumlah)
        lines->setAmount(i, lines->field("JUMLAH"), rp(*jumlah));
    if (uraian)
        lines->setText(i, lines->field("URAIAN"), *uraian);
}

// a register row as the book's list endpoint answers it
inline Row voucherRow(const QString &number, const QString &tgl = QStringLiteral("2026-12-15"),
                      double jumlah = 150000, int posted = 0)
{
    return Row{{"NO_ID", 1},      {"NO_BUKTI", number},   {"TGL", tgl},       {"KET", "Setoran toko"},
               {"BACNO", "1101"}, {"BNAMA", "Kas Besar"}, {"JUMLAH", jumlah}, {"POSTED", posted},
               {"PER", "12/2026"}};
}

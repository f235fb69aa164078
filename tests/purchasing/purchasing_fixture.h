#pragma once
// The three purchasing kinds behind one face, so that behaviour they share is
// tested as one table over "po", "tr" and "bl".
#include "controller/belibahan_controller.h"
#include "controller/login_controller.h"
#include "controller/pobahan_controller.h"
#include "controller/terimabhn_controller.h"
#include "core/registry.h"
#include "support/fake_server.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <functional>

struct KindUnderTest
{
    QString name;
    DocumentController *c = nullptr;
    const DocumentKind *kind = nullptr;
    QString listEndpoint;
    QString deleteEndpoint;
    std::function<QCoro::Task<void>()> initAdd;
    std::function<QCoro::Task<void>(Row)> initEdit;
    std::function<QCoro::Task<bool>()> save;
    std::function<QCoro::Task<bool>()> edit;
    std::function<QCoro::Task<bool>(QString)> remove;
    bool priced = true;
    // the form keys the server expects, written out here (not read from the code)
    QStringList headerKeys;
    QStringList lineKeys;
    QStringList updateLineKeys;

    // the supplier documents' header text (null for receipts)
    TextField *supplier(const char *name) const { return c->field(QString::fromLatin1(name)); }
    bool hasSupplier() const { return supplier("KODES") != nullptr; }
};

inline KindUnderTest kindUnderTest(const QString &name)
{
    KindUnderTest k;
    k.name = name;
    if (name == QLatin1String("po")) {
        auto *c = ctrl<PobahanController>();
        k.c = c;
        k.kind = &model_pobahan::kind();
        k.listEndpoint = QStringLiteral("tampil_po_bahan");
        k.deleteEndpoint = QStringLiteral("hapus_po_bahan");
        k.initAdd = [c] { return c->initData_addPobahan(); };
        k.initEdit = [c](Row r) { return c->initData_editPobahan(std::move(r)); };
        k.save = [c] { return c->savePobahan(); };
        k.edit = [c] { return c->editPobahan(); };
        k.remove = [c](QString n) { return c->deletePobahan(std::move(n)); };
        k.headerKeys = {"NO_BUKTI", "TGL",   "JTEMPO",    "PER",   "KODES", "NAMAS", "ALAMAT",
                        "KOTA",     "NOTES", "TOTAL_QTY", "TOTAL", "NETT",  "USRNM", "FLAG"};
        k.lineKeys = {"REC",   "NO_BUKTI", "KD_BHN", "NA_BHN", "SATUAN", "KET",
                      "HARGA", "QTY",      "TOTAL",  "FLAG",   "PER"};
        k.updateLineKeys = k.lineKeys;
    } else if (name == QLatin1String("tr")) {
        auto *c = ctrl<TerimabhnController>();
        k.c = c;
        k.kind = &model_terimabhn::kind();
        k.listEndpoint = QStringLiteral("tampil_terimabahan");
        k.deleteEndpoint = QStringLiteral("hapus_terimabhn");
        k.initAdd = [c] { return c->initData_addTerimabhn(); };
        k.initEdit = [c](Row r) { return c->initData_editTerimabhn(std::move(r)); };
        k.save = [c] { return c->saveTerimabhn(); };
        k.edit = [c] { return c->editTerimabhn(); };
        k.remove = [c](QString n) { return c->deleteTerimabhn(std::move(n)); };
        k.priced = false;
        k.headerKeys = {"NO_BUKTI", "TGL", "NOTES", "TOTAL_QTY", "PER", "USRNM", "FLAG"};
        k.lineKeys = {"REC", "NO_BUKTI", "KD_BHN", "NA_BHN", "KET", "QTY", "SATUAN", "PER", "FLAG"};
        // the server's edit takes the quantity before the note
        k.updateLineKeys = {"REC", "NO_BUKTI", "KD_BHN", "NA_BHN", "QTY", "KET", "SATUAN", "PER", "FLAG"};
    } else {
        auto *c = ctrl<BelibahanController>();
        k.c = c;
        k.kind = &model_belibahan::kind();
        k.listEndpoint = QStringLiteral("tampil_beli_bahan");
        k.deleteEndpoint = QStringLiteral("hapus_beli_bahan");
        k.initAdd = [c] { return c->initData_addBelibahan(); };
        k.initEdit = [c](Row r) { return c->initData_editBelibahan(std::move(r)); };
        k.save = [c] { return c->saveBelibahan(); };
        k.edit = [c] { return c->editBelibahan(); };
        k.remove = [c](QString n) { return c->deleteBelibahan(std::move(n)); };
        k.headerKeys = {"NO_BUKTI", "TGL",   "JTEMPO",    "PER",   "NO_PO", "KODES", "NAMAS", "ALAMAT",
                        "KOTA",     "NOTES", "TOTAL_QTY", "TOTAL", "NETT",  "USRNM", "FLAG"};
        k.lineKeys = {"REC",   "NO_BUKTI", "KD_BHN", "NA_BHN", "SATUAN", "KET",
                      "HARGA", "QTY",      "TOTAL",  "FLAG",   "PER"};
        k.updateLineKeys = k.lineKeys;
    }
    return k;
}

// a fresh run: new controllers, a manager logged in as "budi", overlay and toasts cleared
inline void freshRun(int role = 1)
{
    TestEnv::get().freshScope();
    ctrl<LoginController>()->role_staff = role;
    LoginController::nama_staff = QStringLiteral("budi");
    TestEnv::get().notifier.clear();
}

// a material row as the line search offers it
inline Row material(const QString &code, std::optional<QString> ket = std::nullopt)
{
    Row r{{"NO_ID", 1}, {"KD_BHN", code}, {"NA_BHN", QStringLiteral("Nama ") + code}, {"SATUAN", "KG"}};
    if (ket)
        r.insert("NOTES", *ket);
    return r;
}

// a line added as the form adds one, then its price (where the kind has one) and quantity typed
inline void addLine(DocumentController *c, const QString &code, double harga, double qty,
                    std::optional<QString> ket = std::nullopt)
{
    c->addKeranjang(material(code, ket));
    DocumentLines *lines = c->lines();
    const int i = lines->size() - 1;
    if (lines->field("HARGA") >= 0)
        lines->setNumber(i, lines->field("HARGA"), harga);
    lines->setNumber(i, lines->field("QTY"), qty);
}

inline QStringList formKeys(const Form &form)
{
    QStringList keys;
    for (const auto &p : form)
        keys << p.first;
    return keys;
}

inline QStringList formValues(const Form &form)
{
    QStringList values;
    for (const auto &p : form)
        values << p.second;
    return values;
}

inline QString formValue(const Form &form, const QString &key)
{
    for (const auto &p : form)
        if (p.first == key)
            return p.second;
    return QStringLiteral("<missing>");
}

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

    // the supplier documents' extra fields, null for receipts
    SupplierDocumentController *supplier() const { return qobject_cast<SupplierDocumentController *>(c); }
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

inline DataBhn line(const QString &code, double harga, double qty, std::optional<QString> ket = std::nullopt)
{
    return DataBhn{.noid = 1,
                   .kd_bhn = code,
                   .na_bhn = QStringLiteral("Nama ") + code,
                   .satuan = QStringLiteral("KG"),
                   .ket = ket,
                   .harga = harga,
                   .qty = qty};
}

inline QStringList formKeys(const Form &form)
{
    QStringList keys;
    for (const auto &p : form)
        keys << p.first;
    return keys;
}

inline QString formValue(const Form &form, const QString &key)
{
    for (const auto &p : form)
        if (p.first == key)
            return p.second;
    return QStringLiteral("<missing>");
}

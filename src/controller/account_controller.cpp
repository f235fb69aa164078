#include "controller/account_controller.h"
#include "controller/taken_number.h"

using namespace Qt::StringLiterals;

AccountController::AccountController()
    : MasterDataController(model_account::kind(), {.emptyCode = u"Silahkan isi acno !"_s,
                                                   .emptyName = u"Silahkan isi nama !"_s,
                                                   .added = u"Berhasil menambah account !"_s,
                                                   .edited = u"Berhasil Mengedit Account !"_s,
                                                   .codeLabel = u"Acno"_s})
{
    setFormFields({{u"ACNO"_s, &acnoController},
                   {u"NAMA"_s, &namaController},
                   {u"NAMA_KEL"_s, &nama_kelController},
                   {u"NM_GRUP"_s, &nm_grupController}});
}

QCoro::Task<void> AccountController::selectData(QString cari)
{
    std::function<QCoro::Task<Rows>()> request = [this, cari] { return model.data_modal_kas(cari); };
    co_await loadUnpaged(std::move(request));
}

QCoro::Task<void> AccountController::selectDataModalBank(QString cari)
{
    InFlight busy(this);
    std::function<QCoro::Task<Rows>()> request = [this, cari] { return model.data_modal_bank(cari); };
    co_await m_bankRows.replace(std::move(request));
}

QCoro::Task<void> AccountController::ambil_account()
{
    co_await ambil();
}

QCoro::Task<bool> AccountController::refuseNew()
{
    const QString acno = acnoController.text();
    // the lookup matches in part: only an account of exactly this number takes it
    const bool taken = co_await refuseTakenNumber(model.data_accountcari(acno), acno, u"Acno"_s, u"ACNO"_s);
    co_return taken;
}

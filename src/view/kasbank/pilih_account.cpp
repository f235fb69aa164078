#include "view/kasbank/pilih_account.h"
#include "controller/account_controller.h"
#include "controller/kasbank_controller.h"
#include "core/registry.h"
#include "core/task_util.h"

namespace {
PickerKind accountPicker(std::optional<QString> acno, KasbankController *voucher)
{
    auto *accounts = ctrl<AccountController>();
    const bool bank = voucher->book().bankAccounts;
    PickerKind k;
    k.title = QStringLiteral("Pilih Account");
    k.columns = {{QStringLiteral("Account#"), QStringLiteral("ACNO"), 3},
                 {QStringLiteral("Nama"), QStringLiteral("NAMA"), 6}};
    k.source = accounts;
    if (bank)
        k.rows = [accounts] { return accounts->data_modalbankList(); };
    else
        k.rows = [accounts] { return accounts->data_accountList(); };
    // a failed search keeps the rows shown; the controller says so, once for a burst
    k.search = [accounts, bank](const QString &text) {
        QCoro::Task<void> search = bank ? accounts->selectDataModalBank(text) : accounts->selectData(text);
        startDetached(std::move(search), "account search");
    };
    k.identityKey = QStringLiteral("ACNO");
    k.preselectKey = QStringLiteral("ACNO");
    k.preselectValue = acno.value_or(QString());
    k.onSave = [voucher](const Row &row) {
        voucher->bacnoController->setText(rowText(row, QStringLiteral("ACNO")));
        voucher->bnamaController->setText(rowText(row, QStringLiteral("NAMA")));
    };
    return k;
}
} // namespace

PilihAccount::PilihAccount(std::optional<QString> acno, KasbankController *controller, QWidget *parent)
    : RowPicker(accountPicker(std::move(acno), controller), parent)
{
}

QSize PilihAccount::sizeHint() const
{
    // two fifths of the window wide, the window's height less 100
    const QWidget *w = window();
    if (!w || w == this)
        return {520, 600};
    return {qMax(360, int(w->width() / 2.5)), qMax(300, w->height() - 100)};
}

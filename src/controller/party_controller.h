#pragma once
#include "controller/master_data_controller.h"

// What customers and suppliers share: the same eighteen form texts after their
// own code and name, sent under the same keys in the same order.
class PartyController : public MasterDataController
{
public:
    using MasterDataController::MasterDataController;

    TextField alamatController;
    TextField kotaController;
    TextField telpon1Controller;
    TextField hpController;
    TextField faxController;
    TextField kontakController;
    TextField emailController;
    TextField bankController;
    TextField bank_namaController;
    TextField bank_rekController;
    TextField bank_cabController;
    TextField bank_kotaController;
    TextField pkpController;
    TextField npwpController;
    TextField barangController;
    TextField diskonController;
    TextField hargaController;
    TextField aktController;

protected:
    // the form's keys in order: code, name, then the shared ones
    void setPartyFields(const QString &codeKey, TextField *code, const QString &nameKey, TextField *name);
};

#include "controller/transaction_controller.h"

using namespace Qt::StringLiterals;

TransactionController::TransactionController(const master::Endpoints &endpoints, TransactionKeys keys,
                                             MasterMessages messages, QList<RequiredText> requiredOnAdd,
                                             QList<RequiredText> requiredOnEdit)
    : MasterDataController(endpoints, std::move(messages),
                           {.requiredOnAdd = std::move(requiredOnAdd),
                            .requiredOnEdit = std::move(requiredOnEdit),
                            .moneyKeys = {u"TOTAL"_s},
                            .partyKeys = {keys.code, keys.name},
                            .pageSize = 50}),
      m_keys(std::move(keys))
{
    setFormFields({
        {endpoints.numbering.numberKey, &nobuktiController},
        {m_keys.reference, &referenceController},
        {m_keys.code, &codeController},
        {m_keys.name, &nameController},
        {u"TOTAL"_s, &totalController},
        {u"NOTES"_s, &notesController},
    });
}

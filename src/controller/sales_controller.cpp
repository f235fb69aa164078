#include "controller/sales_controller.h"

using namespace Qt::StringLiterals;

SalesDocumentController::SalesDocumentController(document_model &model, const DocumentKind &kind,
                                                 DocumentRules rules)
    : DocumentController(model, kind, std::move(rules))
{
}

DocumentRules SalesDocumentController::salesRules()
{
    DocumentRules r;
    r.output = itemOutput(u"KD_BRG"_s, u"NA_BRG"_s, u"NAMAC"_s, true);
    return r;
}

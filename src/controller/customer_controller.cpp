#include "controller/customer_controller.h"

using namespace Qt::StringLiterals;

CustomerController::CustomerController()
    : PartyController(model_customer::kind(), {.emptyCode = u"Silahkan isi kode customer !"_s,
                                               .emptyName = u"Silahkan isi nama customer !"_s,
                                               .added = u"Berhasil menambah customer !"_s,
                                               .edited = u"Berhasil Mengedit Customer !"_s})
{
    setPartyFields(u"KODEC"_s, &kodecController, u"NAMAC"_s, &namacController);
}

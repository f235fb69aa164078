#include "view/brg/widget/keterangan_lain.h"
#include "controller/brg_controller.h"
#include "view/master/master_tabs.h"

using namespace Qt::StringLiterals;

QWidget *KeteranganLain(BrgController *controller)
{
    return masterTabPage(controller, master_tabs::itemOther(u"Barang"_s, u"KD_BRGLM"_s, u"NA_BRGLM"_s));
}

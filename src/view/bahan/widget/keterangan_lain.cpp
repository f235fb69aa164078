#include "view/bahan/widget/keterangan_lain.h"
#include "controller/bahan_controller.h"
#include "view/master/master_tabs.h"

using namespace Qt::StringLiterals;

QWidget *KeteranganLain(BahanController *controller)
{
    return masterTabPage(controller, master_tabs::itemOther(u"Bahan"_s, u"KD_BHNLM"_s, u"NA_BHNLM"_s));
}

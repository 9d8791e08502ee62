#include "app/Forms.h"

#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <iterator>
#include <memory>
#include <vector>

#include "app/CheckDialogs.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCalendario.h"
#include "app/TfrmCambiaPassword.h"
#include "app/InfoDialogs.h"
#include "app/TfrmLogo.h"
#include "app/TfrmPassword.h"
#include "einvoice/ListeFatture.h"
#include "einvoice/TfrmAliquoteIva.h"
#include "einvoice/TfrmExpFattureXML.h"
#include "einvoice/TfrmFattureXML.h"
#include "einvoice/TfrmImpCodici.h"
#include "einvoice/TfrmImportaDocumenti.h"
#include "einvoice/TfrmImportaLav.h"
#include "einvoice/TfrmImportaMagazzino.h"
#include "einvoice/TfrmMenuFattureXML.h"
#include "einvoice/TfrmNumerazioneXML.h"
#include "einvoice/TfrmRiepCosti.h"
#include "einvoice/TfrmStampaFat.h"
#include "einvoice/TfrmStatistiche.h"
#include "registries/RegistryExports.h"
#include "registries/TfrmAllegaCartella.h"
#include "registries/TfrmClienti.h"
#include "registries/TfrmDisponibili.h"
#include "registries/TfrmFlotta.h"
#include "registries/TfrmFornitori.h"
#include "registries/TfrmRicontatta.h"
#include "registries/TfrmRicontattaFor.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"
#include "registries/TfrmTrovaFornitori.h"
#include "salesdocs/StampaPreventivo.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmExpPreventivi.h"
#include "salesdocs/TfrmImpEsenzioneIvaPre.h"
#include "salesdocs/TfrmImportaMagazzinoPre.h"
#include "salesdocs/TfrmMenuPreventivi.h"
#include "salesdocs/TfrmPreventivi.h"
#include "salesdocs/TfrmTrovaPreventivi.h"
#include "schedule/ListeScadenzario.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/VisteScadenzario.h"
#include "tyres/ListePneumatici.h"
#include "tyres/ListeRicevutePne.h"
#include "tyres/StampaRicPne.h"
#include "tyres/TfrmDatiVeicolo.h"
#include "tyres/TfrmDepositoPne.h"
#include "tyres/TfrmExpPneumatici.h"
#include "salesdocs/ListeDDTBrevi.h"
#include "salesdocs/StampaDDTBrevi.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmDatiTrasporto_PB.h"
#include "salesdocs/TfrmExpDDT_PB.h"
#include "salesdocs/TfrmImportaMagazzino_PB.h"
#include "salesdocs/TfrmNumerazione_PB.h"
#include "salesdocs/ListePreventiviBrevi.h"
#include "salesdocs/StampaPreventiviBrevi.h"
#include "salesdocs/TfrmDatiVeicolo_PB.h"
#include "salesdocs/TfrmExpPreventivi_PB.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "tyres/TfrmExpRicevutePne.h"
#include "tyres/TfrmImportaMagazzinoPne.h"
#include "tyres/TfrmMenuPneumatici.h"
#include "tyres/TfrmRicevutePne.h"
#include "tyres/TfrmStampePne.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmRiepilogo.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "worksheets/ListeLavoro.h"
#include "worksheets/StampaLavoro.h"
#include "worksheets/TfrmExpLavoro.h"
#include "worksheets/TfrmImportaMagazzinoDoc.h"
#include "worksheets/TfrmLavoro.h"
#include "worksheets/TfrmMenuLavoro.h"
#include "worksheets/TfrmNumerazioneDoc.h"
#include "worksheets/TfrmRiepLavoro.h"

namespace {
Forms *current = nullptr;
std::vector<QWidget *> creationOrder;

// One step per form, in the order of VELMORA_FORMS.
using Step = void (*)(Forms &);
const Step kSteps[] = {
#define VELMORA_CREATE_FORM(Class, name) \
  [](Forms &f) {                         \
    f.name = new Class();                \
    f.name->setObjectName(#name);        \
    creationOrder.push_back(f.name);     \
  },
    VELMORA_FORMS(VELMORA_CREATE_FORM)
#undef VELMORA_CREATE_FORM
};
constexpr std::size_t kFormCount = std::size(kSteps);
std::size_t created = 0;
bool creating = false;  // a form's constructor is running: forms() gives what exists

void createNext() {
  creating = true;
  kSteps[created++](*current);
  creating = false;
}

// Creates the forms after the login form, one per turn of the event loop, from the
// login window's first paint: the window appears first, and keys typed into it are
// handled between two forms.
class CreationInBackground : public QObject {
public:
  explicit CreationInBackground(QWidget *login) : login_(login) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (!creating && created < kFormCount) createNext();
      if (created == kFormCount) timer_.stop();
    });
    login_->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint) {
      login_->removeEventFilter(this);
      timer_.start();
    }
    return false;
  }

private:
  QWidget *login_;
  QTimer timer_;
};
std::unique_ptr<CreationInBackground> background;

void begin(Forms *forms) {
  Q_ASSERT(!current);
  current = forms;
  created = 0;
  // Dates and numbers that Qt itself shows follow the program's formats (dd/mm/yyyy,
  // decimal comma) before the first form appears.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}
}  // namespace

Forms::Forms() {
  begin(this);
  completeNow();
}

Forms::Forms(LoginFirst) {
  begin(this);
  createNext();
  background = std::make_unique<CreationInBackground>(creationOrder.front());
}

Forms::~Forms() {
  background.reset();
  while (!creationOrder.empty()) {
    delete creationOrder.back();
    creationOrder.pop_back();
  }
  current = nullptr;
}

bool Forms::complete() const { return created == kFormCount; }

void Forms::completeNow() {
  while (!complete()) createNext();
}

Forms &forms() {
  Q_ASSERT(current);
  if (!creating && !current->complete()) current->completeNow();
  return *current;
}

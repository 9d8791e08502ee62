#include "app/Forms.h"

#include <QLocale>
#include <vector>

#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "dialogs/CheckDialogs.h"
#include "dialogs/InfoDialogs.h"
#include "dialogs/TfrmCalendario.h"
#include "dialogs/TfrmLogo.h"
#include "dialogs/TfrmNumerazioneDoc.h"
#include "einvoice/ChiamantiFatture.h"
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
#include "engines/TfrmAllegaCartella.h"
#include "registries/ChiamantiAnagrafiche.h"
#include "registries/RegistryExports.h"
#include "registries/TfrmClienti.h"
#include "registries/TfrmDisponibili.h"
#include "registries/TfrmFlotta.h"
#include "registries/TfrmFornitori.h"
#include "registries/TfrmRicontatta.h"
#include "registries/TfrmRicontattaFor.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"
#include "registries/TfrmTrovaFornitori.h"
#include "salesdocs/ChiamantiDocumenti.h"
#include "salesdocs/ListeDDTBrevi.h"
#include "salesdocs/ListePreventiviBrevi.h"
#include "salesdocs/StampaDDTBrevi.h"
#include "salesdocs/StampaPreventiviBrevi.h"
#include "salesdocs/StampaPreventivo.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmDatiTrasporto_PB.h"
#include "salesdocs/TfrmDatiVeicolo_PB.h"
#include "salesdocs/TfrmExpDDT_PB.h"
#include "salesdocs/TfrmExpPreventivi.h"
#include "salesdocs/TfrmExpPreventivi_PB.h"
#include "salesdocs/TfrmImpEsenzioneIvaPre.h"
#include "salesdocs/TfrmImportaMagazzinoPre.h"
#include "salesdocs/TfrmImportaMagazzino_PB.h"
#include "salesdocs/TfrmMenuPreventivi.h"
#include "salesdocs/TfrmNumerazione_PB.h"
#include "salesdocs/TfrmPreventivi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "salesdocs/TfrmTrovaPreventivi.h"
#include "schedule/ChiamantiScadenzario.h"
#include "schedule/ListeScadenzario.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/VisteScadenzario.h"
#include "tyres/ChiamantiPneumatici.h"
#include "tyres/ListePneumatici.h"
#include "tyres/ListeRicevutePne.h"
#include "tyres/StampaRicPne.h"
#include "tyres/TfrmDatiVeicolo.h"
#include "tyres/TfrmDepositoPne.h"
#include "tyres/TfrmExpPneumatici.h"
#include "tyres/TfrmExpRicevutePne.h"
#include "tyres/TfrmImportaMagazzinoPne.h"
#include "tyres/TfrmMenuPneumatici.h"
#include "tyres/TfrmRicevutePne.h"
#include "tyres/TfrmStampePne.h"
#include "ui/MenuPrincipale.h"
#include "warehouse/ChiamantiMagazzino.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmRiepilogo.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "worksheets/ChiamantiLavoro.h"
#include "worksheets/ListeLavoro.h"
#include "worksheets/StampaLavoro.h"
#include "worksheets/TfrmExpLavoro.h"
#include "worksheets/TfrmImportaMagazzinoDoc.h"
#include "worksheets/TfrmLavoro.h"
#include "worksheets/TfrmMenuLavoro.h"
#include "worksheets/TfrmRiepLavoro.h"

namespace {
Forms *current = nullptr;

// The rows of every application's forms, joined into each shared dialog's caller table in
// the order of the applications.
template <class Row>
std::vector<Row> Unisci(const std::vector<RigheChiamanti> &applicazioni, std::vector<Row> RigheChiamanti::*tabella) {
  std::vector<Row> righe;
  for (const RigheChiamanti &applicazione : applicazioni)
    righe.insert(righe.end(), (applicazione.*tabella).begin(), (applicazione.*tabella).end());
  return righe;
}

void ComponiChiamanti() {
  const std::vector<RigheChiamanti> applicazioni = {ChiamantiAnagrafiche(), ChiamantiMagazzino(),
                                                    ChiamantiLavoro(),      ChiamantiScadenzario(),
                                                    ChiamantiPneumatici(),  ChiamantiDocumenti(),
                                                    ChiamantiFatture()};
  ImpostaDestinazioniData(Unisci(applicazioni, &RigheChiamanti::date));
  TfrmTrovaClienti::ImpostaChiamanti(Unisci(applicazioni, &RigheChiamanti::clienti));
  TfrmTrovaFlotta::ImpostaChiamanti(Unisci(applicazioni, &RigheChiamanti::flotta));
  TfrmTrovaFornitori::ImpostaChiamanti(Unisci(applicazioni, &RigheChiamanti::fornitori));
  TfrmTrovaMagazzino::ImpostaChiamanti(Unisci(applicazioni, &RigheChiamanti::articoli));
  TfrmAllegaCartella::ImpostaChiamanti(Unisci(applicazioni, &RigheChiamanti::allegati));
}
// The forms built, in the order they were built, to free them in reverse.
std::vector<QWidget *> builtOrder;

// Creates a form; a form whose construction reaches itself through forms() is a fault of
// the program, caught at once rather than recursing.
template <class Class>
Class *Build(const char *name) {
  static bool building = false;
  if (building) qFatal("The form %s reaches itself while it is built", name);
  building = true;
  auto *form = new Class();
  building = false;
  form->setObjectName(QLatin1String(name));
  builtOrder.push_back(form);
  return form;
}
}  // namespace

template <class Class>
Class *FormSlot<Class>::get() {
  if (!form_) form_ = Build<Class>(name_);
  return form_;
}

template <class Class>
Form *FormSlot<Class>::form() {
  return get();
}

#define VELMORA_INSTANTIATE_SLOT(Class, name) template class FormSlot<Class>;
VELMORA_FORMS(VELMORA_INSTANTIATE_SLOT)
#undef VELMORA_INSTANTIATE_SLOT

Forms::Forms() {
  Q_ASSERT(!current);
  current = this;
  // Dates and numbers that Qt itself shows follow the program's formats (dd/mm/yyyy,
  // decimal comma) before the first form appears.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  // The forms below the shell go back to the main menu through this one hook, and the
  // shared dialogs write into the forms of every application through these rows.
  ImpostaMenuPrincipale([]() -> Form * { return forms().frmAvvio.form(); });
  ComponiChiamanti();
}

Forms::~Forms() {
  // Taken from the list before it is freed: a form's destructor that reaches a form not
  // built yet adds it at the end, and it is freed in turn.
  while (!builtOrder.empty()) {
    QWidget *last = builtOrder.back();
    builtOrder.pop_back();
    delete last;
  }
  ImpostaMenuPrincipale(nullptr);
  current = nullptr;
}

void Forms::buildEvery() {
#define VELMORA_BUILD_FORM(Class, name) name.get();
  VELMORA_FORMS(VELMORA_BUILD_FORM)
#undef VELMORA_BUILD_FORM
}

Forms &forms() {
  Q_ASSERT(current);
  return *current;
}

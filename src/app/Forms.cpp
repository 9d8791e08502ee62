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
#include "engines/TfrmAllegaCartella.h"
#include "registries/ChiamantiAnagrafiche.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"
#include "registries/TfrmTrovaFornitori.h"
#include "salesdocs/ChiamantiDocumenti.h"
#include "schedule/ChiamantiScadenzario.h"
#include "tyres/ChiamantiPneumatici.h"
#include "ui/FormSlotBuild.h"
#include "ui/MenuPrincipale.h"
#include "warehouse/ChiamantiMagazzino.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "worksheets/ChiamantiLavoro.h"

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
}  // namespace

VELMORA_FORME_PROGRAMMA(VELMORA_INSTANTIATE_SLOT)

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
  // Freed while every application's accessor is still valid: a destructor may reach a form.
  LiberaFormeCostruite();
  ImpostaMenuPrincipale(nullptr);
  current = nullptr;
}

void Forms::buildEvery() {
  VELMORA_FORMS(VELMORA_BUILD_FORM)
}

Forms &forms() {
  Q_ASSERT(current);
  return *current;
}

#pragma once
// The registry of the global forms (see ui/FormSlot.h): the forms of the program's shell
// and of the dialogs every application shares, listed here, and every application's forms,
// listed in its own folder. The registry derives from every application's struct, so the
// shell, main() and the tests reach any form as forms().frmName; an application reaches
// only its own, through its accessor. The login form comes first, the main menu second.
#include "einvoice/FormeFatture.h"
#include "registries/FormeAnagrafiche.h"
#include "salesdocs/FormeDocumenti.h"
#include "schedule/FormeScadenzario.h"
#include "tyres/FormePneumatici.h"
#include "ui/FormSlot.h"
#include "warehouse/FormeMagazzino.h"
#include "worksheets/FormeLavoro.h"

#define VELMORA_FORME_PROGRAMMA(X) \
  X(TfrmPassword, frmPassword)             \
  X(TfrmAvvio, frmAvvio)                   \
  X(TfrmCambiaPassword, frmCambiaPassword) \
  X(TfrmCarta, frmCarta)                   \
  X(TfrmCodFisc, frmCodFisc)               \
  X(TfrmGuida, frmGuida)                   \
  X(TfrmIban, frmIban)                     \
  X(TfrmInfo, frmInfo)                     \
  X(TfrmLogo, frmLogo)                     \
  X(TfrmPartitaIva, frmPartitaIva)         \
  X(TfrmSplash, frmSplash)                 \
  X(TfrmNumerazioneDoc, frmNumerazioneDoc) \
  X(TfrmCalendario, frmCalendario)         \
  X(TfrmIstruzioni, frmIstruzioni)         \
  X(TfrmAllegaCartella, frmAllegaCartella)

// Every form, in the order buildEvery builds them: the shell's, then application by
// application.
#define VELMORA_FORMS(X)          \
  VELMORA_FORME_PROGRAMMA(X)      \
  VELMORA_FORME_ANAGRAFICHE(X)    \
  VELMORA_FORME_MAGAZZINO(X)      \
  VELMORA_FORME_LAVORO(X)         \
  VELMORA_FORME_SCADENZARIO(X)    \
  VELMORA_FORME_PNEUMATICI(X)     \
  VELMORA_FORME_DOCUMENTI(X)      \
  VELMORA_FORME_FATTURE(X)

VELMORA_FORME_PROGRAMMA(VELMORA_DECLARE_FORM)

class Forms : public FormeAnagrafiche,
              public FormeMagazzino,
              public FormeLavoro,
              public FormeScadenzario,
              public FormePneumatici,
              public FormeDocumenti,
              public FormeFatture {
public:
  VELMORA_FORME_PROGRAMMA(VELMORA_FORM_SLOT)

  // Makes these the global instances, none built yet, and every application's accessor
  // valid; it also makes Italian the default locale, sets the main menu's hook and joins
  // every application's caller rows into the shared dialogs' tables. The destructor frees
  // the forms built, in reverse order of building. One Forms exists at a time (one per test).
  Forms();
  ~Forms();
  Forms(const Forms &) = delete;
  Forms &operator=(const Forms &) = delete;

  // Builds, in the order of VELMORA_FORMS, every form not built yet (the benchmarks, the
  // start test).
  void buildEvery();
};

// The global instances; valid while a Forms exists.
Forms &forms();

#pragma once
// The global instances of the forms: one of each, built on first use and alive until
// the program ends. Every form reaches every other through forms().frmName, which builds
// it the first time it is reached. The list's order is the program's order of forms
// (the login form first, the main menu second).
// A new form is one line of this list (and the include of its header in Forms.cpp).
//
// Why on first use: the start builds the login form alone, so its window appears at once
// and the program holds only the widgets of the forms the person opens (resident memory
// after start about a quarter of that with every form built; see bench/). Building the
// others while the login waits would keep the start time but end with every form in
// memory; since every reach goes through a FormSlot, a form is whole whenever another
// reaches it and nothing runs behind the login. A form's cost moves to its first opening
// (about ten milliseconds on average).
#define VELMORA_FORMS(X)                    \
  X(TfrmPassword, frmPassword)              \
  X(TfrmAvvio, frmAvvio)                    \
  X(TfrmCambiaPassword, frmCambiaPassword)  \
  X(TfrmCarta, frmCarta)                    \
  X(TfrmCodFisc, frmCodFisc)                \
  X(TfrmGuida, frmGuida)                    \
  X(TfrmIban, frmIban)                      \
  X(TfrmInfo, frmInfo)                      \
  X(TfrmLogo, frmLogo)                      \
  X(TfrmPartitaIva, frmPartitaIva)          \
  X(TfrmSplash, frmSplash)                  \
  X(TfrmFornitori, frmFornitori)            \
  X(TfrmAllegaCartella, frmAllegaCartella)  \
  X(TfrmTrovaFornitori, frmTrovaFornitori)  \
  X(TfrmExpFornitori, frmExpFornitori)      \
  X(TfrmRicontattaFor, frmRicontattaFor)    \
  X(TfrmMagazzino, frmMagazzino)            \
  X(TfrmGiacenza, frmGiacenza)              \
  X(TfrmSottoscorta, frmSottoscorta)        \
  X(TfrmExpMagazzino, frmExpMagazzino)      \
  X(TfrmTrovaMagazzino, frmTrovaMagazzino)  \
  X(TfrmDatiPneumatici, frmDatiPneumatici)  \
  X(TfrmMenuRiepilogo, frmMenuRiepilogo)    \
  X(TfrmRiepilogo, frmRiepilogo)            \
  X(TfrmClienti, frmClienti)                \
  X(TfrmRicontatta, frmRicontatta)          \
  X(TfrmTrovaClienti, frmTrovaClienti)      \
  X(TfrmExpClienti, frmExpClienti)          \
  X(TfrmTrovaFlotta, frmTrovaFlotta)        \
  X(TfrmFlotta, frmFlotta)                  \
  X(TfrmDisponibili, frmDisponibili)        \
  X(TfrmExpFlotta, frmExpFlotta)            \
  X(TfrmMenuLavoro, frmMenuLavoro)          \
  X(TfrmMenuRiepLavoro, frmMenuRiepLavoro)  \
  X(TfrmLavoro, frmLavoro)                  \
  X(TfrmRiepLavoro, frmRiepLavoro)          \
  X(TfrmImportaMagazzinoDoc, frmImportaMagazzinoDoc) \
  X(TfrmNumerazioneDoc, frmNumerazioneDoc)  \
  X(TfrmDaRiconsegnare, frmDaRiconsegnare)  \
  X(TfrmTrovaLavoro, frmTrovaLavoro)        \
  X(TfrmExpLavoro, frmExpLavoro)            \
  X(TfrmStampaLav, frmStampaLav)            \
  X(TfrmAnteprimaLav, frmAnteprimaLav)      \
  X(TfrmCrea_PDF_Lav, frmCrea_PDF_Lav)      \
  X(TfrmStampaDet, frmStampaDet)            \
  X(TfrmCalendario, frmCalendario)          \
  X(TfrmIstruzioni, frmIstruzioni)          \
  X(TfrmScadenzario, frmScadenzario)        \
  X(TfrmConfermati, frmConfermati)          \
  X(TfrmNonConfermati, frmNonConfermati)    \
  X(TfrmDaConfermare, frmDaConfermare)      \
  X(TfrmTrovaScadenzario, frmTrovaScadenzario) \
  X(TfrmExpScadenzario, frmExpScadenzario)  \
  X(TfrmExpImminenti, frmExpImminenti)      \
  X(TfrmExpGiornaliere, frmExpGiornaliere)  \
  X(TfrmExpMensili, frmExpMensili)          \
  X(TfrmMenuFattureXML, frmMenuFattureXML)  \
  X(TfrmFattureXML, frmFattureXML)          \
  X(TfrmAliquoteIva, frmAliquoteIva)        \
  X(TfrmMenuRiepCosti, frmMenuRiepCosti)    \
  X(TfrmStatistiche, frmStatistiche)        \
  X(TfrmRiepCosti, frmRiepCosti)            \
  X(TfrmImpTipoDocumento, frmImpTipoDocumento) \
  X(TfrmImpDivisa, frmImpDivisa)            \
  X(TfrmImpProvince, frmImpProvince)        \
  X(TfrmImpRegimeFiscale, frmImpRegimeFiscale) \
  X(TfrmImpStatoLiquidazione, frmImpStatoLiquidazione) \
  X(TfrmImpPaese, frmImpPaese)              \
  X(TfrmImpEsenzioneIva, frmImpEsenzioneIva) \
  X(TfrmNumerazioneXML, frmNumerazioneXML)  \
  X(TfrmImportaMagazzino, frmImportaMagazzino) \
  X(TfrmTrovaFattureXML, frmTrovaFattureXML) \
  X(TfrmSospese, frmSospese)                \
  X(TfrmStampaFat, frmStampaFat)            \
  X(TfrmExpFattureXML, frmExpFattureXML)    \
  X(TfrmImpCondizioniPagamento, frmImpCondizioniPagamento) \
  X(TfrmImpModalitaPagamento, frmImpModalitaPagamento) \
  X(TfrmImportaPreventivi, frmImportaPreventivi) \
  X(TfrmImportaDDT, frmImportaDDT)          \
  X(TfrmImportaLav, frmImportaLav)          \
  X(TfrmImpSocioUnico, frmImpSocioUnico)    \
  X(TfrmMenuPreventivi, frmMenuPreventivi)  \
  X(TfrmPreventivi, frmPreventivi)          \
  X(TfrmDDT, frmDDT)                        \
  X(TfrmImpEsenzioneIvaPre, frmImpEsenzioneIvaPre) \
  X(TfrmTrovaPreventivi, frmTrovaPreventivi) \
  X(TfrmExpPreventivi, frmExpPreventivi)    \
  X(TfrmImportaMagazzinoPre, frmImportaMagazzinoPre) \
  X(TfrmStampaPreventivo_Fronte, frmStampaPreventivo_Fronte) \
  X(TfrmStampaPreventivo_Retro, frmStampaPreventivo_Retro) \
  X(TfrmImpEsenzioneIvaDDT, frmImpEsenzioneIvaDDT) \
  X(TfrmTrovaDDT, frmTrovaDDT)              \
  X(TfrmExpDDT, frmExpDDT)                  \
  X(TfrmImportaMagazzinoDDT, frmImportaMagazzinoDDT) \
  X(TfrmStampaDDT_Fronte, frmStampaDDT_Fronte) \
  X(TfrmStampaDDT_Retro, frmStampaDDT_Retro) \
  X(TfrmMenuPneumatici, frmMenuPneumatici)  \
  X(TfrmRicevutePne, frmRicevutePne)        \
  X(TfrmDatiVeicolo, frmDatiVeicolo)        \
  X(TfrmSospeseRicPne, frmSospeseRicPne)    \
  X(TfrmImportaMagazzinoPne, frmImportaMagazzinoPne) \
  X(TfrmTrovaRicevutePne, frmTrovaRicevutePne) \
  X(TfrmExpRicevutePne, frmExpRicevutePne)  \
  X(TfrmStampaRicPne, frmStampaRicPne)      \
  X(TfrmAnteprimaRicPne, frmAnteprimaRicPne) \
  X(TfrmCrea_PDF_RicPne, frmCrea_PDF_RicPne) \
  X(TfrmDepositoPne, frmDepositoPne)        \
  X(TfrmScadenzePne, frmScadenzePne)        \
  X(TfrmScadutiPne, frmScadutiPne)          \
  X(TfrmTrovaPneumatici, frmTrovaPneumatici) \
  X(TfrmExpPneumatici, frmExpPneumatici)    \
  X(TfrmStampaPne, frmStampaPne)            \
  X(TfrmStampaEtichettaPne, frmStampaEtichettaPne) \
  X(TfrmPreventiviBrevi, frmPreventiviBrevi) \
  X(TfrmNumerazione_PB, frmNumerazione_PB)  \
  X(TfrmImportaMagazzino_PB, frmImportaMagazzino_PB) \
  X(TfrmDatiVeicolo_PB, frmDatiVeicolo_PB)  \
  X(TfrmTrovaPreventivi_PB, frmTrovaPreventivi_PB) \
  X(TfrmSospesi_PB, frmSospesi_PB)          \
  X(TfrmExpPreventivi_PB, frmExpPreventivi_PB) \
  X(TfrmAnteprimaPrev_PB, frmAnteprimaPrev_PB) \
  X(TfrmStampaPrev_PB, frmStampaPrev_PB)    \
  X(TfrmCrea_PDF_Prev_PB, frmCrea_PDF_Prev_PB) \
  X(TfrmDDTBrevi, frmDDTBrevi)              \
  X(TfrmDatiTrasporto_PB, frmDatiTrasporto_PB) \
  X(TfrmSospesiDDT_PB, frmSospesiDDT_PB)    \
  X(TfrmTrovaDDT_PB, frmTrovaDDT_PB)        \
  X(TfrmExpDDT_PB, frmExpDDT_PB)            \
  X(TfrmStampaDDT_PB, frmStampaDDT_PB)      \
  X(TfrmAnteprimaDDT_PB, frmAnteprimaDDT_PB) \
  X(TfrmCrea_PDF_DDT_PB, frmCrea_PDF_DDT_PB)

class Form;
#define VELMORA_DECLARE_FORM(Class, name) class Class;
VELMORA_FORMS(VELMORA_DECLARE_FORM)
#undef VELMORA_DECLARE_FORM

// One global form, built whole the first time it is reached (through ->, * or as a
// pointer), named as its member (frmName), and then kept. Its constructor may reach other
// forms, which are built first; a form that reaches itself while it is built stops the
// program. Its members are defined in Forms.cpp, where every form class is known, so a
// caller includes only the header of the class it uses.
template <class Class>
class FormSlot {
public:
  explicit FormSlot(const char *name) : name_(name) {}
  FormSlot(const FormSlot &) = delete;
  FormSlot &operator=(const FormSlot &) = delete;

  Class *get();
  Class *operator->() { return get(); }
  Class &operator*() { return *get(); }
  operator Class *() { return get(); }
  // The same form as a plain Form, for code that shows it or reaches its controls by name
  // without including its class: the dialogs that write into their caller, and the
  // applications' way back to the main menu.
  Form *form();
  // Whether the form has been built; asking builds nothing.
  bool built() const { return form_ != nullptr; }

private:
  const char *name_;
  Class *form_ = nullptr;
};

class Forms {
public:
#define VELMORA_FORM_MEMBER(Class, name) FormSlot<Class> name{#name};
  VELMORA_FORMS(VELMORA_FORM_MEMBER)
#undef VELMORA_FORM_MEMBER

  // Makes these the global instances, none built yet; it also makes Italian the default
  // locale, sets the main menu's hook and joins every application's caller rows into the
  // shared dialogs' tables. The destructor frees the forms built, in reverse order of
  // building. One Forms exists at a time (one per test).
  Forms();
  ~Forms();
  Forms(const Forms &) = delete;
  Forms &operator=(const Forms &) = delete;

  // Builds, in the list's order, every form not built yet (the benchmarks, the start test).
  void buildEvery();
};

// The global instances; valid while a Forms exists.
Forms &forms();

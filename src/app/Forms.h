#pragma once
// The global instances of the forms: one of each, created at start in this order
// (the login form first: it is the main form; the main menu second) and alive until
// the program ends. Every form reaches every other through forms().frmName.
// A new form is one line of this list (and the include of its header in Forms.cpp).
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

#define VELMORA_DECLARE_FORM(Class, name) class Class;
VELMORA_FORMS(VELMORA_DECLARE_FORM)
#undef VELMORA_DECLARE_FORM

class Forms {
public:
#define VELMORA_FORM_MEMBER(Class, name) Class *name = nullptr;
  VELMORA_FORMS(VELMORA_FORM_MEMBER)
#undef VELMORA_FORM_MEMBER

  // Creates every form in order and makes them the global instances; the destructor
  // frees them in reverse order. One Forms exists at a time (one per test).
  Forms();
  // The program's start: creates the login form alone. Once the login window has been
  // painted, the other forms follow in order, one per turn of the event loop, so the
  // person can type while they are made; the first forms() call creates at once those
  // still missing.
  struct LoginFirst {};
  explicit Forms(LoginFirst);
  ~Forms();
  Forms(const Forms &) = delete;
  Forms &operator=(const Forms &) = delete;

  // Every form has been created.
  bool complete() const;
  // Creates, in order, every form not created yet.
  void completeNow();
};

// The global instances; valid while a Forms exists. Every form exists when it returns:
// a start that is still creating them finishes first (the login form reaching the main
// menu never finds a form missing).
Forms &forms();

// The pure rules the editors are built on: where an arrow goes, and which row of an
// editor's table a control opens with which caller tag.
#include <gtest/gtest.h>

#include "engines/BrowseEditor.h"
#include "engines/TabelleEditor.h"

namespace {

TEST(PassoFreccia, EachArrowFromEachPosition) {
  using P = PassoFreccia;
  const struct {
    Freccia freccia;
    const char *shown;
    int count;
    P::Esito esito;
    int numero;
    bool svuota;
  } cases[] = {
      // First and last go to the ends, whatever is shown.
      {Freccia::Primo, "", 5, P::Leggi, 1, false},
      {Freccia::Primo, "4", 5, P::Leggi, 1, false},
      {Freccia::Primo, "x", 5, P::Leggi, 1, false},
      {Freccia::Ultimo, "", 5, P::Leggi, 5, false},
      {Freccia::Ultimo, "2", 5, P::Leggi, 5, false},
      // Next: the one after the shown, the first for a new card, and it stays at the last.
      {Freccia::Avanti, "", 5, P::Leggi, 1, false},
      {Freccia::Avanti, "3", 5, P::Leggi, 4, false},
      {Freccia::Avanti, " 3 ", 5, P::Leggi, 4, false},
      {Freccia::Avanti, "5", 5, P::Resta, 0, false},
      {Freccia::Avanti, "7", 5, P::Resta, 0, false},
      // Previous: the one before, the first for a new card or the second, and it stays at
      // the first without counting the archive.
      {Freccia::Indietro, "", 5, P::Leggi, 1, false},
      {Freccia::Indietro, "2", 5, P::Leggi, 1, false},
      {Freccia::Indietro, "3", 5, P::Leggi, 2, false},
      {Freccia::Indietro, "5", 5, P::Leggi, 4, false},
      {Freccia::Indietro, "1", 5, P::Resta, 0, false},
      {Freccia::Indietro, "1", 0, P::Resta, 0, false},
      // An empty archive: the notice; next also empties the shown position.
      {Freccia::Primo, "", 0, P::ArchivioVuoto, 0, false},
      {Freccia::Ultimo, "3", 0, P::ArchivioVuoto, 0, false},
      {Freccia::Indietro, "3", 0, P::ArchivioVuoto, 0, false},
      {Freccia::Avanti, "3", 0, P::ArchivioVuoto, 0, true},
      // An archive that could not be counted, or a position that is no number.
      {Freccia::Primo, "", -1, P::Errore, 0, false},
      {Freccia::Indietro, "1", -1, P::Errore, 0, false},
      {Freccia::Avanti, "x", 5, P::Errore, 0, false},
      {Freccia::Avanti, "2,5", 5, P::Errore, 0, false},
      {Freccia::Indietro, "-2", 5, P::Errore, 0, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.freccia) << " '" << c.shown << "' of " << c.count);
    const PassoFreccia passo = PassoFreccia::di(c.freccia, QString::fromLatin1(c.shown), c.count);
    EXPECT_EQ(passo.esito, c.esito);
    if (c.esito == P::Leggi) {
      EXPECT_EQ(passo.numero, c.numero);
    }
    EXPECT_EQ(passo.svuotaPosizione, c.svuota);
  }
}

// An opener, the row it finds (-1: none) and the caller tag it gets.
struct CasoApertura {
  const char *opener;
  int riga;
  const char *tag;
};

template <class Row>
void ControllaAperture(const std::vector<Row> &righe, std::initializer_list<CasoApertura> casi) {
  for (const CasoApertura &c : casi) {
    SCOPED_TRACE(c.opener);
    QString tag = QStringLiteral("stale");
    const Row *riga = TrovaApertura(righe, QString::fromLatin1(c.opener), tag);
    EXPECT_EQ(riga, c.riga < 0 ? nullptr : &righe[std::size_t(c.riga)]);
    EXPECT_EQ(tag, QString::fromLatin1(c.tag));
  }
}

struct Riga {
  const char *apertoDa;
  const char *tag;
};

TEST(TrovaApertura, AButtonOrALineControlFindsItsRowAndTag) {
  const std::vector<Riga> righe = {{"cmdCliente", "preventivi"}, {"impLinea", "pre_art_"}};
  ControllaAperture(righe, {
                               {"cmdCliente", 0, "preventivi"},
                               {"impLinea", 1, "pre_art_"},
                               {"impLinea07", 1, "pre_art_07"},
                               {"impLinea50", 1, "pre_art_50"},
                               {"cmdCliente01", 0, "preventivi01"},
                               // Not a line's control: the two last characters must be digits, and only two.
                               {"impLinea7", -1, ""},
                               {"impLinea007", -1, ""},
                               {"impLineaAB", -1, ""},
                               {"impLinea0x", -1, ""},
                               {"impLINEA07", -1, ""},
                               {"cmdFornitore", -1, ""},
                               {"", -1, ""},
                           });
}

// A row may also name the field whose keys open what its button opens; either name may
// be absent.
struct RigaConCampo {
  const char *apertoDa;
  const char *campo;
  const char *tag;
};

TEST(TrovaApertura, AFieldNamedBesideItsButtonOpensTheSameRow) {
  const std::vector<RigaConCampo> righe = {
      {"impData", "txtData", "data"}, {nullptr, "txtEsenz", "esenz"}, {"cmdStampa", nullptr, ""}};
  ControllaAperture(righe, {
                               {"impData", 0, "data"},
                               {"txtData", 0, "data"},
                               {"txtEsenz07", 1, "esenz07"},
                               {"txtEsenz", 1, "esenz"},
                               {"cmdStampa", 2, ""},
                               {"impEsenz07", -1, ""},
                               {"txtDataDDT", -1, ""},
                               {"txtEsenz7", -1, ""},
                               {"", -1, ""},
                           });
}

}  // namespace

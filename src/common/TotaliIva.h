#pragma once
// The one way a document totals its lines, the way the invoice's VAT summary does, so that
// a quote, its transport document and its invoice show the same figures for the same lines:
// - the line amounts are summed per VAT rate, equal rates (as numbers) once;
// - each rate's taxable (its sum) and tax (the sum x rate / 100) are rounded to the cent,
//   half away from zero (Arrotonda); at rate 0 the tax is 0;
// - exempt amounts are summed apart, rounded to the cent, and bear no tax;
// - the document's taxable, tax, exempt and total are the sums of those rounded figures.
// So the figures add up to the cent and every tax is its rate applied.
#include <optional>
#include <vector>

// The lines of one rate, or of one exemption (no rate): their amounts summed as they come.
struct GruppoIva {
  std::optional<long double> aliquota;  // none: exempt
  long double somma = 0;
};

// The groups of a document's lines, in the order of their first line.
class SommeIva {
public:
  // Adds a line amount to the group of its rate (a new group for a rate not met before).
  void Aggiungi(long double aliquota, long double importo);
  // Adds an exempt amount to the one exempt group.
  void AggiungiEsente(long double importo);
  const std::vector<GruppoIva> &gruppi() const { return gruppi_; }

private:
  void aggiungi(std::optional<long double> aliquota, long double importo);
  std::vector<GruppoIva> gruppi_;
};

// A group's figures, each rounded to the cent (the tax of an exempt group is 0).
struct ImportiIva {
  long double imponibile = 0, imposta = 0;
};
ImportiIva ImportiGruppo(const GruppoIva &gruppo);

// The figures of every group, in order, and the document's totals from them: `imponibile`
// and `imposta` over the groups with a rate, `esente` over the exempt ones, `totale` all
// three. Each total is a whole number of cents.
struct TotaliIva {
  std::vector<ImportiIva> gruppi;
  long double imponibile = 0, imposta = 0, esente = 0, totale = 0;
};
TotaliIva CalcolaTotaliIva(const std::vector<GruppoIva> &gruppi);

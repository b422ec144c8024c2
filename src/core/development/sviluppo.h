#pragma once
// The development of a football system: N matches (3 to 20), each with one event and its odds,
// developed into every bet of each group size k = 2..min(N, 13). Bets are kept compact (the
// matches as a bit set, the odds product in single precision); the 28-character texts that the
// rest of the program reads are rendered on demand.
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <span>
#include <optional>
#include <vector>

namespace vm::sviluppo {

inline constexpr int partite_minime = 3;
inline constexpr int partite_massime = 20;
inline constexpr int gruppo_minimo = 2;
inline constexpr int gruppo_massimo = 13;

// One match row of the system.
struct Partita {
    double quota = 0;         // odds: a football row's single-precision reading, a grand-prix row's double
    bool verificata = false;  // the event came true (the row shows it in red)
};

// How a bet's odds product becomes its 2-decimal figure. Both multiply the odds from the left in
// double and round an exact half to the even neighbour; the football development first takes the
// product once to single precision and rounds that, the grand-prix development rounds the double
// product itself (1,05 x 1,30: 1,36 and 1,37).
enum class RegolaProdotto { singola, doppia };

// The money settings of the development: unit stake, stake tax and bonus (both in percent).
struct Denaro {
    double unitario = 1.0;
    double tassa = 0.0;
    double bonus = 0.0;
};

// Per match row 1..20 (item 0 unused): how many bets of one group hold the match.
using Presenze = std::array<std::int32_t, partite_massime + 1>;

// Group sizes that take part in a figure (bit k for size k, 2..13): the ticked and enabled boxes.
using Gruppi = std::bitset<gruppo_massimo + 1>;
Gruppi tutti_i_gruppi();

// One developed bet: 8 bytes.
struct Scommessa {
    static constexpr std::uint32_t maschera_partite = ((2u << partite_massime) - 1) & ~1u;
    static constexpr std::uint32_t bit_vincente = 1u << 31;
    static constexpr std::uint32_t bit_ridotta = 1u << 30;
    std::uint32_t bits = 0;  // bit i for match row i (bit 0 unused); bit 31: every event of the bet came true;
                             // bit 30: a reduction keeps the bet
    float quota = 0;         // product of the odds rounded to 2 decimals by the development's rule
                             // (money reads it back as that 2-decimal figure: quota_sviluppo)

    std::uint32_t partite() const { return bits & maschera_partite; }
    bool vincente() const { return (bits & bit_vincente) != 0; }
    bool ridotta() const { return (bits & bit_ridotta) != 0; }
};
static_assert(sizeof(Scommessa) == 8);

// The bets of one group size, in enumeration order: bet number j is scommesse[j - 1].
struct Gruppo {
    int k = 0;
    std::vector<Scommessa> scommesse;
    std::vector<float> importi;  // net stakes of a stabilisation, one per bet; empty: the unit stake
    // The economic-advantage choice, one per bet: the bookmaker 1..10, 0 when none quotes every
    // match of the bet, senza_scelta for a bet the choice did not take; empty: no choice made.
    std::vector<std::uint8_t> bookmaker;
    static constexpr std::uint8_t senza_scelta = 0xFF;
    Presenze presenze{};         // bets of this group holding each match
    float quota_minima = 0, quota_massima = 0;
    double vincita_minima = 0, vincita_massima = 0;  // lowest and highest win of one bet at the unit stake
    bool sviluppato() const { return !scommesse.empty(); }
};

// The per-group extremes as kept in a text ("12,5"), and read back whether they carry a decimal
// comma or a point.
QString testo_estremo(double vincita);
double leggi_estremo(const QString& testo);

// Called with the number of bets done so far, every 1000 bets of a group.
using Avanzamento = std::function<void(std::uint32_t fatte)>;

class Sviluppo {
public:
    // Throws std::invalid_argument when the number of matches is not 3..20.
    explicit Sviluppo(std::vector<Partita> partite, Denaro denaro = {}, RegolaProdotto regola = RegolaProdotto::singola);

    int numero_partite() const { return static_cast<int>(partite_.size()); }
    const Partita& partita(int riga) const { return partite_.at(riga - 1); }
    const Denaro& denaro() const { return denaro_; }
    RegolaProdotto regola() const { return regola_; }
    // The largest group size of this system: min(N, 13).
    int gruppo_piu_grande() const;

    // The bets of group k, C(N, k), or 0 when the group does not exist for N.
    std::uint32_t conteggio(int k) const;
    // The bets of the given group sizes together.
    std::uint64_t totale(Gruppi gruppi = tutti_i_gruppi()) const;

    // Develops group k anew (flags from the rows' events as they are now, stakes from the money
    // settings); a stabilisation of the group is dropped. A group that does not exist is left empty.
    void elabora(int k, const Avanzamento& avanzamento = {});
    // Develops every group of the system.
    void elabora_tutti(const Avanzamento& avanzamento = {});
    // New money settings; the developed groups are developed again.
    void imposta_denaro(const Denaro& denaro);
    // New money settings over the bets as they are: the bets are not enumerated again (their
    // matches and products do not depend on money); every stabilised stake is dropped and the
    // per-group win extremes follow the new settings.
    void aggiorna_denaro(const Denaro& denaro);
    // A new stake tax or bonus over the bets as they are: stabilised stakes stay (a tax never
    // changes a stake, a bonus never changes a cost); the per-group win extremes follow.
    void aggiorna_tassa_bonus(double tassa, double bonus);
    // Marks a match's event as come true or not; bets follow at their next development.
    void imposta_verificata(int riga, bool verificata);

    const Gruppo& gruppo(int k) const;
    bool sviluppato(int k) const;
    const Scommessa& scommessa(int k, std::uint32_t numero) const;
    // The match rows of a bet, ascending.
    std::vector<int> partite_di(int k, std::uint32_t numero) const;

    // The money side of one bet: its odds product, its net stake, its win.
    double quota(int k, std::uint32_t numero) const;
    double importo_netto(int k, std::uint32_t numero) const;
    double vincita(int k, std::uint32_t numero) const;
    // The stake field of the bet's record: the unit stake with its tax after a development, the
    // bet's own net stake after a stabilisation.
    float importo_record(int k, std::uint32_t numero) const;

    // The two 28-character slots of a bet: the record "#flag#product#stake" and the group size
    // with the bet's match rows.
    QString riga0(int k, std::uint32_t numero) const;
    QString riga1(int k, std::uint32_t numero) const;

    // Rewrites of a developed bet: its won flag, and its own net stake (a stabilisation).
    void imposta_vincente(int k, std::uint32_t numero, bool vincente);
    void imposta_importo(int k, std::uint32_t numero, float netto);
    // The reduction marks: every mark of every group cleared, then the listed bets of group k
    // marked (none listed: no bet is marked). The record of a marked bet ends in "#Ridotta"; what
    // is reduced is the mark, never the record's text.
    void segna_ridotte(int k, std::span<const std::uint32_t> numeri);

    // The economic-advantage choice of a bet: the bookmaker (1..10, or 0 when no bookmaker quotes
    // every match of the bet) and its odds product, its own bonus included (kept rounded to 2
    // decimals, as every product). The record then ends with "#" and the number in two digits
    // ("00" for none). Developing the group again drops every choice.
    void imposta_bookmaker(int k, std::uint32_t numero, int bookmaker, float prodotto);
    // The bookmaker a bet took (0: none); nullopt when no choice was made for it.
    std::optional<int> bookmaker(int k, std::uint32_t numero) const;

    // Bytes held by the bets of every group.
    std::size_t byte_scommesse() const;

private:
    Gruppo& gruppo_mut(int k);
    void estremi(Gruppo& g) const;

    std::vector<Partita> partite_;
    Denaro denaro_;
    RegolaProdotto regola_ = RegolaProdotto::singola;
    std::array<Gruppo, gruppo_massimo + 1> gruppi_{};
};

} // namespace vm::sviluppo

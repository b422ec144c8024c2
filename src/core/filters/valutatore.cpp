#include "core/filters/valutatore.h"

#include <algorithm>
#include <thread>


namespace vm::filtri {
namespace {

// Bit c set when code(c) == c, counts 0..20.
std::uint32_t ammessi_di(const std::array<std::int16_t, max_righe + 1>& codici) {
    std::uint32_t bits = 0;
    for (int c = 0; c <= max_righe; ++c)
        if (codici[c] == c) bits |= std::uint32_t(1) << c;
    return bits;
}

PannelloAndLink compila(const TabelleAndLink& t, int L, int A, int righe) {
    PannelloAndLink p;
    for (int m = 1; m <= righe; ++m) {
        const std::int16_t codice = t.and_eventi[L][A][m];
        p.eventi[m] = codice;
        if (codice == 0) p.ponti |= riga_bit(m);
        else if (codice != riga_fuori) p.righe |= riga_bit(m);
    }
    p.usa_ammessi = t.and_usa_ammessi[L][A] == -1;
    p.usa_consecutivi = t.and_usa_consecutivi[L][A] == -1;
    p.ammessi = ammessi_di(t.and_ammessi[L][A]);
    p.consecutivi = ammessi_di(t.and_consecutivi[L][A]);
    return p;
}

} // namespace

ValutatoreAndLink::ValutatoreAndLink(const TabelleAndLink& t, int righe_in_gioco)
    : righe_in_gioco_(std::clamp(righe_in_gioco, 0, max_righe)) {
    for (int s = 0; s <= max_link; ++s)
        if (t.and_partite[0][s] == s) tlink_ |= std::uint32_t(1) << s;

    const int numero = std::clamp<int>(t.num_and_link[0], 0, max_link);
    for (int L = 1; L <= numero; ++L) {
        Link l;
        l.primo = int(pannelli_.size());
        l.numero = std::clamp<int>(t.num_and_link[L], 0, max_pannelli);
        l.da = t.link_da_a[L][0];
        l.a = t.link_da_a[L][1];
        int sempre = 0;  // panels that test no row: they hold for every bet
        for (int A = 1; A <= l.numero; ++A) {
            PannelloAndLink p = compila(t, L, A, righe_in_gioco_);
            if (!p.usa_ammessi && !p.usa_consecutivi) ++sempre;
            else pannelli_.push_back(p);
        }
        // Panels that always hold are counted here once and for all.
        l.da -= sempre;
        l.a -= sempre;
        l.numero -= sempre;
        if (l.a < 0 || l.da > l.numero || l.da > l.a) l.costante = 0;
        else if (l.da <= 0 && l.a >= l.numero) l.costante = 1;
        link_.push_back(l);
    }
}

std::uint32_t PannelloAndLink::righe_adiacenti() const {
    std::uint32_t segue = 0;
    int i = 0, precedente = -1;
    for (MascheraRighe r = righe; r; r &= r - 1, ++i) {
        const int m = std::countr_zero(r);
        if (precedente >= 0) {
            const MascheraRighe tra = (riga_bit(m) - 1) & ~((riga_bit(precedente) << 1) - 1);
            if ((tra & ~ponti) == 0) segue |= std::uint32_t(1) << i;
        }
        precedente = m;
    }
    return segue;
}

namespace {

// The per-bet path counts hits with popcount in its inner loop: a copy built for processors with
// the POPCNT instruction is chosen once at run time (no ifunc resolver, which would run before a
// sanitizer's runtime is up). Both copies inline the same judge and give the same verdicts.
struct ColpiteInsieme {
    MascheraRighe partite;
    MascheraRighe operator()(const PannelloAndLink&) const { return partite; }
};

struct ColpiteCodici {
    std::span<const int> codici;
    MascheraRighe operator()(const PannelloAndLink& p) const {
        MascheraRighe colpite = 0;
        for (MascheraRighe righe = p.righe; righe; righe &= righe - 1) {
            const int m = std::countr_zero(righe);
            if (std::size_t(m) <= codici.size() && codici[std::size_t(m - 1)] == p.eventi[std::size_t(m)])
                colpite |= riga_bit(m);
        }
        return colpite;
    }
};

template <class Colpite>
__attribute__((flatten)) bool passa_base(const ValutatoreAndLink& v, const Colpite& c) {
    return v.passa(c);
}

#if defined(__x86_64__) && defined(__GNUC__)
template <class Colpite>
__attribute__((flatten, target("popcnt"))) bool passa_popcnt(const ValutatoreAndLink& v, const Colpite& c) {
    return v.passa(c);
}

bool ha_popcnt() {
    static const bool si = __builtin_cpu_supports("popcnt");
    return si;
}
#endif

template <class Colpite>
bool passa_scelto(const ValutatoreAndLink& v, const Colpite& c) {
    using Funzione = bool (*)(const ValutatoreAndLink&, const Colpite&);
#if defined(__x86_64__) && defined(__GNUC__)
    static const Funzione f = ha_popcnt() ? &passa_popcnt<Colpite> : &passa_base<Colpite>;
#else
    static const Funzione f = &passa_base<Colpite>;
#endif
    return f(v, c);
}

} // namespace

bool ValutatoreAndLink::passa_insieme(MascheraRighe partite) const {
    return passa_scelto(*this, ColpiteInsieme{partite});
}

bool ValutatoreAndLink::passa_codici(std::span<const int> codici) const {
    return passa_scelto(*this, ColpiteCodici{codici});
}

// ---- batch filtering of match sets ----
//
// Bets are judged a block at a time, panel by panel: every panel is one tight loop over the
// block. A panel that tests only its Ammessi row needs a popcount; one that tests its
// Consecutivi row works on the bet's hits packed in the panel's row order: a panel of up to
// twelve rows reads its verdict from a table indexed by them, a larger one reads its longest
// block from two small tables indexed by their halves (tables worked out once per panel when the
// batch is large enough). After each Link the bets whose verdict the T-Link already settles
// leave the block.

struct PannelloPiano {
    enum Modo : std::uint8_t { conteggio, verdetti, blocchi, diretto };
    MascheraRighe righe = 0;
    Modo modo = conteggio;
    std::uint32_t ammessi = 0;          // conteggio, blocchi: bit j, count j passes (all set if untested)
    std::uint32_t consecutivi = 0;      // blocchi: bit r, longest block r passes
    std::size_t tabella_inizio = 0;     // verdetti, blocchi: where the panel's table starts
    const PannelloAndLink* p = nullptr; // diretto
};

struct ValutatoreAndLink::Piano {
    struct LinkPiano {
        int primo = 0, numero = 0, da = 0, a = 0, costante = -1;
    };
    std::vector<PannelloPiano> pannelli;
    std::vector<LinkPiano> link;
    std::vector<std::uint8_t> verdetti;
    std::vector<std::uint16_t> blocchi;
    std::uint32_t tlink = 0;
};

namespace {

// Longest run of ones in x, where bit i may follow bit i - 1 only when bit i of `segue` is set.
int corsa_massima(std::uint32_t x, std::uint32_t segue) {
    int r = 0;
    for (; x; x &= (x << 1) & segue) ++r;
    return r;
}

constexpr int righe_verdetti = 12;  // largest panel judged from one verdict table

// Verdicts of a panel for every subset x of its rows, x packed in row order.
void tabella_verdetti(const PannelloAndLink& p, std::vector<std::uint8_t>& verdetti) {
    const std::uint32_t segue = p.righe_adiacenti();
    const std::uint32_t quanti = std::uint32_t(1) << std::popcount(p.righe);
    for (std::uint32_t x = 0; x < quanti; ++x) {
        const bool regge = (!p.usa_ammessi || ((p.ammessi >> std::popcount(x)) & 1)) &&
                           ((p.consecutivi >> corsa_massima(x, segue)) & 1);
        verdetti.push_back(regge ? 1 : 0);
    }
}

// A larger panel's packed hits x are cut into a low half of `meta` bits and a high half. For
// every value of each half a table gives the longest block inside it (low byte) and the block
// that reaches the cut (high byte): in the low half the block ending at its top bit, in the high
// half the one starting at its bottom bit; both are 0 when the rows either side of the cut are
// not adjacent. The longest block of x is max(inside_low, inside_high, cut_low + cut_high).
constexpr int meta = 10;
constexpr std::size_t voci_basse = std::size_t(1) << meta;
std::size_t voci_alte(int k) { return std::size_t(1) << std::max(k - meta, 0); }

void tabella_blocchi(const PannelloAndLink& p, std::vector<std::uint16_t>& blocchi) {
    const std::uint32_t segue = p.righe_adiacenti();
    const bool attraversa = (segue >> meta) & 1;
    const std::uint32_t segue_basso = segue & (voci_basse - 1);
    const std::uint32_t segue_alto = (segue >> meta) & ~std::uint32_t(1);
    for (std::uint32_t x = 0; x < voci_basse; ++x) {
        int fino_al_taglio = 0;
        for (int b = meta - 1; attraversa && b >= 0 && ((x >> b) & 1); --b) {
            ++fino_al_taglio;
            if (!((segue_basso >> b) & 1)) break;
        }
        blocchi.push_back(std::uint16_t(corsa_massima(x, segue_basso) | fino_al_taglio << 8));
    }
    for (std::uint32_t y = 0; y < voci_alte(std::popcount(p.righe)); ++y) {
        int dal_taglio = 0;
        for (int b = 0; attraversa && ((y >> b) & 1); ++b) {
            ++dal_taglio;
            if (!((segue_alto >> (b + 1)) & 1)) break;
        }
        blocchi.push_back(std::uint16_t(corsa_massima(y, segue_alto) | dal_taglio << 8));
    }
}

struct PextSoftware {
    std::uint32_t operator()(std::uint32_t x, std::uint32_t maschera) const {
        std::uint32_t r = 0;
        for (std::uint32_t bit = 1; maschera; maschera &= maschera - 1, bit <<= 1)
            if (x & maschera & (~maschera + 1)) r |= bit;
        return r;
    }
};

#if defined(__x86_64__) && defined(__GNUC__)
#define VM_PEXT_HARDWARE 1
struct PextHardware {
    __attribute__((target("bmi2"))) std::uint32_t operator()(std::uint32_t x, std::uint32_t m) const {
        return __builtin_ia32_pext_si(x, m);
    }
};
#endif

constexpr std::size_t blocco = 1024;

// The bets of a batch as the block loop reads them. Match sets: a bet is its rows, and the rows a
// panel reads of it are its hits.
struct Insiemi {
    using Voce = MascheraRighe;
    const MascheraRighe* scommesse;
    Voce carica(std::size_t i) const { return scommesse[i]; }
    static MascheraRighe colpite(Voce v, const PannelloPiano&) { return v; }
};

template <class Pext, class Sorgente>
inline void filtra_blocco(const ValutatoreAndLink::Piano& piano, const Sorgente& sorgente, std::size_t inizio,
                          std::uint8_t* esiti, std::size_t n) {
    typename Sorgente::Voce bet[blocco];
    std::uint16_t pos[blocco];
    std::uint8_t s[blocco], cnt[blocco];
    for (std::size_t j = 0; j < n; ++j) {
        bet[j] = sorgente.carica(inizio + j);
        pos[j] = std::uint16_t(j);
        s[j] = 0;
    }
    std::size_t vivi = n;
    const int nl = int(piano.link.size());
    const Pext pext;
    for (int li = 0; li < nl; ++li) {
        // Bets whose verdict no longer depends on the Links left.
        const std::uint32_t ampiezza = (std::uint32_t(2) << (nl - li)) - 1;
        std::size_t restano = 0;
        for (std::size_t j = 0; j < vivi; ++j) {
            const std::uint32_t raggiungibili = ampiezza << s[j];
            const std::uint32_t ammessi = piano.tlink & raggiungibili;
            if (ammessi == 0 || ammessi == raggiungibili) {
                esiti[pos[j]] = ammessi != 0;
            } else {
                bet[restano] = bet[j];
                pos[restano] = pos[j];
                s[restano] = s[j];
                ++restano;
            }
        }
        vivi = restano;
        if (vivi == 0) return;

        const auto& l = piano.link[li];
        if (l.costante >= 0) {
            for (std::size_t j = 0; j < vivi; ++j) s[j] += std::uint8_t(l.costante);
            continue;
        }
        std::fill(cnt, cnt + vivi, std::uint8_t(0));
        for (int a = 0; a < l.numero; ++a) {
            const PannelloPiano& p = piano.pannelli[l.primo + a];
            const MascheraRighe righe = p.righe;
            switch (p.modo) {
            case PannelloPiano::conteggio: {
                const std::uint32_t ammessi = p.ammessi;
                for (std::size_t j = 0; j < vivi; ++j)
                    cnt[j] += std::uint8_t((ammessi >> std::popcount(Sorgente::colpite(bet[j], p) & righe)) & 1);
                break;
            }
            case PannelloPiano::verdetti: {
                const std::uint8_t* tabella = piano.verdetti.data() + p.tabella_inizio;
                for (std::size_t j = 0; j < vivi; ++j) cnt[j] += tabella[pext(Sorgente::colpite(bet[j], p), righe)];
                break;
            }
            case PannelloPiano::blocchi: {
                const std::uint16_t* bassa = piano.blocchi.data() + p.tabella_inizio;
                const std::uint16_t* alta = bassa + voci_basse;
                const std::uint32_t ammessi = p.ammessi, consecutivi = p.consecutivi;
                for (std::size_t j = 0; j < vivi; ++j) {
                    const std::uint32_t x = pext(Sorgente::colpite(bet[j], p), righe);
                    const std::uint32_t b = bassa[x & (voci_basse - 1)], h = alta[x >> meta];
                    const std::uint32_t r = std::max({b & 0xffu, h & 0xffu, (b >> 8) + (h >> 8)});
                    cnt[j] += std::uint8_t((ammessi >> std::popcount(x)) & (consecutivi >> r) & 1);
                }
                break;
            }
            case PannelloPiano::diretto:
                for (std::size_t j = 0; j < vivi; ++j) cnt[j] += std::uint8_t(p.p->regge(Sorgente::colpite(bet[j], p)));
                break;
            }
        }
        for (std::size_t j = 0; j < vivi; ++j) s[j] += std::uint8_t(cnt[j] >= l.da && cnt[j] <= l.a);
    }
    for (std::size_t j = 0; j < vivi; ++j) esiti[pos[j]] = (piano.tlink >> s[j]) & 1;
}

template <class Pext, class Sorgente>
inline void filtra_tratto(const ValutatoreAndLink::Piano& piano, const Sorgente& sorgente, std::size_t inizio,
                          std::uint8_t* esiti, std::size_t n) {
    for (std::size_t i = 0; i < n; i += blocco)
        filtra_blocco<Pext>(piano, sorgente, inizio + i, esiti + i, std::min(blocco, n - i));
}

template <class Sorgente>
void filtra_tratto_base(const ValutatoreAndLink::Piano& piano, const Sorgente& sorgente, std::size_t inizio,
                        std::uint8_t* esiti, std::size_t n) {
    filtra_tratto<PextSoftware>(piano, sorgente, inizio, esiti, n);
}

#ifdef VM_PEXT_HARDWARE
template <class Sorgente>
__attribute__((flatten, target("bmi2,popcnt"))) void filtra_tratto_bmi2(
    const ValutatoreAndLink::Piano& piano, const Sorgente& sorgente, std::size_t inizio, std::uint8_t* esiti,
    std::size_t n) {
    filtra_tratto<PextHardware>(piano, sorgente, inizio, esiti, n);
}
#endif

bool pext_veloce() {
#ifdef VM_PEXT_HARDWARE
    // The first two Zen generations run the bit gather in slow microcode.
    static const bool si = __builtin_cpu_supports("bmi2") && !__builtin_cpu_is("znver1") &&
                           !__builtin_cpu_is("znver2");
    return si;
#else
    return false;
#endif
}

} // namespace

ValutatoreAndLink::Piano ValutatoreAndLink::piano(std::size_t scommesse, bool pext) const {
    Piano piano;
    piano.tlink = tlink_;
    for (const Link& l : link_) {
        piano.link.push_back({int(piano.pannelli.size()), l.numero, l.da, l.a, l.costante});
        for (int a = 0; a < l.numero; ++a) {
            const PannelloAndLink& p = pannelli_[l.primo + a];
            PannelloPiano pp;
            pp.righe = p.righe;
            const int k = std::popcount(p.righe);
            if (!p.usa_consecutivi) {
                pp.modo = PannelloPiano::conteggio;
                pp.ammessi = p.ammessi;
            } else if (pext && k <= righe_verdetti && (std::size_t(1) << k) * 4 <= scommesse) {
                pp.modo = PannelloPiano::verdetti;
                pp.tabella_inizio = piano.verdetti.size();
                tabella_verdetti(p, piano.verdetti);
            } else if (pext && k > righe_verdetti && (voci_basse + voci_alte(k)) * 4 <= scommesse) {
                pp.modo = PannelloPiano::blocchi;
                pp.ammessi = p.usa_ammessi ? p.ammessi : ~std::uint32_t(0);
                pp.consecutivi = p.consecutivi;
                pp.tabella_inizio = piano.blocchi.size();
                tabella_blocchi(p, piano.blocchi);
            } else {
                pp.modo = PannelloPiano::diretto;
                pp.p = &p;
            }
            piano.pannelli.push_back(pp);
        }
    }
    return piano;
}

namespace {

template <class Sorgente>
auto tratto_per(bool pext) {
#ifdef VM_PEXT_HARDWARE
    if (pext) return &filtra_tratto_bmi2<Sorgente>;
#endif
    (void)pext;
    return &filtra_tratto_base<Sorgente>;
}

} // namespace

void ValutatoreAndLink::filtra_insiemi(std::span<const MascheraRighe> scommesse,
                                       std::span<std::uint8_t> esiti) const {
    const std::size_t n = std::min(scommesse.size(), esiti.size());
    const bool pext = pext_veloce();
    const Piano p = piano(n, pext);
    const auto tratto = tratto_per<Insiemi>(pext);
    const Insiemi sorgente{scommesse.data()};

    constexpr std::size_t minimo_per_filo = 1 << 15;
    const std::size_t fili = std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), n / minimo_per_filo), 1, 64);
    if (fili == 1) {
        tratto(p, sorgente, 0, esiti.data(), n);
        return;
    }
    std::vector<std::thread> lavoro;
    const std::size_t passo = (n + fili - 1) / fili;
    for (std::size_t inizio = 0; inizio < n; inizio += passo)
        lavoro.emplace_back(tratto, std::cref(p), std::cref(sorgente), inizio, esiti.data() + inizio,
                            std::min(passo, n - inizio));
    for (auto& t : lavoro) t.join();
}

std::vector<std::uint32_t> ValutatoreAndLink::passanti(std::span<const MascheraRighe> scommesse) const {
    std::vector<std::uint8_t> esiti(scommesse.size());
    filtra_insiemi(scommesse, esiti);
    std::vector<std::uint32_t> posizioni;
    for (std::size_t i = 0; i < esiti.size(); ++i)
        if (esiti[i]) posizioni.push_back(std::uint32_t(i));
    return posizioni;
}

} // namespace vm::filtri

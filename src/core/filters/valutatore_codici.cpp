// The batch judge of the betting windows: bets given as event codes, judged many at a time.
//
// Bets are turned on their side a block at a time (row m of the block: the codes of every bet on
// match row m), and each panel is judged on a run of bets at once with byte vectors: one compare
// per panel row gives the row's hit in every bet, the count of hits and the longest block of hits
// grow by one vector step per row, and a count or a run is tested against the codes admitted
// with one or two vector compares. A Link's holding panels are counted in a vector as well, so a
// bet costs a few instructions per panel instead of a pass through the single-bet judge. A run
// of bets leaves the Links as soon as the T-Link settles every bet of it.
#include "core/filters/valutatore.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vm::filtri {
namespace {

// A test of a count (or run) x = 0..k against the set of counts admitted, k the panel's rows.
struct Ammessi {
    enum Modo : std::uint8_t { sempre, mai, intervallo, elenco };
    Modo modo = sempre;
    std::uint8_t da = 0, ampiezza = 0;  // intervallo: da <= x <= da + ampiezza
    std::uint32_t bits = 0;             // elenco: bit c, count c admitted

    static Ammessi di(bool usato, std::uint32_t ammessi, int k) {
        Ammessi a;
        const std::uint32_t possibili = (std::uint32_t(2) << k) - 1;  // counts 0..k can occur
        const std::uint32_t b = ammessi & possibili;
        if (!usato || b == possibili) return a;
        if (b == 0) {
            a.modo = mai;
            return a;
        }
        const int basso = std::countr_zero(b);
        const int alto = 31 - std::countl_zero(b);
        const std::uint32_t pieno = ((std::uint32_t(2) << alto) - 1) & ~((std::uint32_t(1) << basso) - 1);
        if (b == pieno) {
            a.modo = intervallo;
            a.da = std::uint8_t(basso);
            a.ampiezza = std::uint8_t(alto - basso);
        } else {
            a.modo = elenco;
            a.bits = b;
        }
        return a;
    }
};

// A panel as the vector judge reads it: its rows in row order with the code each asks (0xFF
// where no bet can hit it), and which of them continue the block of the row before.
struct PannelloCodici {
    std::uint8_t righe = 0;
    bool blocchi = false;  // the longest block is tested
    std::uint32_t segue = 0;  // bit i: row i continues row i - 1
    std::array<std::uint8_t, max_righe> riga{}, codice{};
    Ammessi conteggio, corsa;
};

struct LinkCodici {
    int primo = 0, numero = 0;
    std::uint8_t da = 0, ampiezza = 0;  // holds with da..da + ampiezza panels
    int costante = -1;
};

struct PianoCodici {
    std::vector<PannelloCodici> pannelli;
    std::vector<LinkCodici> link;
    std::uint32_t tlink = 0;
    // decisi[i], bit s: before Link i a bet with s holding Links has its verdict whatever the
    // Links left give.
    std::array<std::uint32_t, max_link + 1> decisi{};
};

constexpr std::size_t passo = 1000;  // bets a step (the progress is told in thousands)
constexpr std::size_t colonne = 1024; // a step's bets rounded up to whole vectors

template <int W>
struct Vettori {
    typedef std::uint8_t U __attribute__((vector_size(W)));
    typedef std::int8_t S __attribute__((vector_size(W)));
};

// Verdicts of bets [inizio, inizio + n) into esiti[0..n).
template <int W>
inline void giudica_passo(const PianoCodici& piano, const std::uint8_t* codici, int righe, std::size_t inizio,
                          std::size_t n, std::uint8_t* esiti) {
    using U = typename Vettori<W>::U;
    using S = typename Vettori<W>::S;
    alignas(64) std::uint8_t colonna[max_righe + 1][colonne];
    const std::size_t larghi = (n + W - 1) / W * W;
    // Rows past the bet's codes and bets past the step read 0: never a hit.
    for (int m = 1; m <= max_righe; ++m) std::memset(colonna[m], 0, larghi);
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t bet = (inizio + j) * std::size_t(righe);
        for (int m = 1; m <= righe; ++m) colonna[m][j] = codici[bet + std::size_t(m - 1)];
    }

    const U zero = U{}, uno = zero + std::uint8_t(1);
    // ok &= the lanes whose x is admitted (vectors by reference: no vector crosses a call).
    auto prova = [zero](const Ammessi& a, const U& x, U& ok) {
        switch (a.modo) {
        case Ammessi::sempre: return;
        case Ammessi::mai: ok = zero; return;
        case Ammessi::intervallo: ok &= U(x - a.da <= a.ampiezza); return;
        case Ammessi::elenco: break;
        }
        U uno_di = zero;
        for (std::uint32_t b = a.bits; b; b &= b - 1) uno_di |= U(x == std::uint8_t(std::countr_zero(b)));
        ok &= uno_di;
    };

    const int nl = int(piano.link.size());
    for (std::size_t v = 0; v < larghi; v += W) {
        U s = zero;  // holding Links of each bet
        for (int li = 0; li < nl; ++li) {
            alignas(W) std::uint8_t tenuti[W];
            std::memcpy(tenuti, &s, W);
            bool aperti = false;
            for (int j = 0; j < W && !aperti; ++j) aperti = !((piano.decisi[std::size_t(li)] >> tenuti[j]) & 1);
            if (!aperti) break;

            const LinkCodici& l = piano.link[std::size_t(li)];
            if (l.costante >= 0) {
                s += std::uint8_t(l.costante);
                continue;
            }
            U reggono = zero;
            for (int a = 0; a < l.numero; ++a) {
                const PannelloCodici& p = piano.pannelli[std::size_t(l.primo + a)];
                U conta = zero, corsa = zero, massima = zero;
                for (int i = 0; i < p.righe; ++i) {
                    U codice;
                    std::memcpy(&codice, &colonna[p.riga[std::size_t(i)]][v], W);
                    const U colpo = U(codice == p.codice[std::size_t(i)]);
                    conta -= colpo;
                    if (p.blocchi) {
                        corsa = (((p.segue >> i) & 1) ? corsa + uno : uno) & colpo;
                        massima = S(corsa > massima) ? corsa : massima;
                    }
                }
                U regge = ~zero;
                prova(p.conteggio, conta, regge);
                if (p.blocchi) prova(p.corsa, massima, regge);
                reggono -= regge;
            }
            s -= U(reggono - l.da <= l.ampiezza);
        }
        alignas(W) std::uint8_t tenuti[W];
        std::memcpy(tenuti, &s, W);
        for (std::size_t j = 0; j < W && v + j < n; ++j) esiti[v + j] = std::uint8_t((piano.tlink >> tenuti[j]) & 1);
    }
}

template <int W>
void giudica(const PianoCodici& piano, const std::uint8_t* codici, int righe, std::size_t inizio, std::size_t n,
             std::uint8_t* esiti) {
    giudica_passo<W>(piano, codici, righe, inizio, n, esiti);
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((flatten, target("avx2"))) void giudica_avx2(const PianoCodici& piano, const std::uint8_t* codici,
                                                           int righe, std::size_t inizio, std::size_t n,
                                                           std::uint8_t* esiti) {
    giudica_passo<32>(piano, codici, righe, inizio, n, esiti);
}
#endif

using Giudice = void (*)(const PianoCodici&, const std::uint8_t*, int, std::size_t, std::size_t, std::uint8_t*);

Giudice giudice_scelto() {
#if defined(__x86_64__) && defined(__GNUC__)
    static const Giudice g = __builtin_cpu_supports("avx2") ? &giudica_avx2 : &giudica<16>;
#else
    static const Giudice g = &giudica<16>;
#endif
    return g;
}

PannelloCodici compila_codici(const PannelloAndLink& p, std::uint32_t segue) {
    PannelloCodici c;
    for (MascheraRighe righe = p.righe; righe; righe &= righe - 1) {
        const int m = std::countr_zero(righe);
        const int codice = p.eventi[std::size_t(m)];
        c.riga[c.righe] = std::uint8_t(m);
        c.codice[c.righe] = codice > 0 && codice < 0xFF ? std::uint8_t(codice) : std::uint8_t(0xFF);
        ++c.righe;
    }
    c.segue = segue;
    c.blocchi = p.usa_consecutivi;
    c.conteggio = Ammessi::di(p.usa_ammessi, p.ammessi, c.righe);
    c.corsa = Ammessi::di(p.usa_consecutivi, p.consecutivi, c.righe);
    return c;
}

} // namespace

void ValutatoreAndLink::filtra_codici(std::span<const std::uint8_t> codici, int righe, std::span<std::uint8_t> esiti,
                                      const std::function<void(std::size_t fatti)>& avanzamento) const {
    righe = std::clamp(righe, 0, max_righe);
    const std::size_t n = righe == 0 ? esiti.size() : std::min(esiti.size(), codici.size() / std::size_t(righe));

    PianoCodici piano;
    piano.tlink = tlink_;
    const int nl = int(link_.size());
    for (int li = 0; li <= nl; ++li) {
        const std::uint32_t ampiezza = (std::uint32_t(2) << (nl - li)) - 1;
        for (int s = 0; s <= li; ++s) {
            const std::uint32_t raggiungibili = ampiezza << s;
            const std::uint32_t ammessi = tlink_ & raggiungibili;
            if (ammessi == 0 || ammessi == raggiungibili) piano.decisi[std::size_t(li)] |= std::uint32_t(1) << s;
        }
    }
    for (const Link& l : link_) {
        LinkCodici lc;
        lc.primo = int(piano.pannelli.size());
        lc.numero = l.numero;
        lc.costante = l.costante;
        if (l.costante < 0) {
            // Not constant: the range lies inside 0..numero once clamped.
            const int da = std::max(l.da, 0), a = std::min(l.a, l.numero);
            lc.da = std::uint8_t(da);
            lc.ampiezza = std::uint8_t(a - da);
        }
        for (int i = 0; i < l.numero; ++i) {
            const PannelloAndLink& p = pannelli_[std::size_t(l.primo + i)];
            piano.pannelli.push_back(compila_codici(p, p.righe_adiacenti()));
        }
        piano.link.push_back(lc);
    }

    const Giudice g = giudice_scelto();
    for (std::size_t inizio = 0; inizio < n; inizio += passo) {
        const std::size_t quanti = std::min(passo, n - inizio);
        g(piano, codici.data(), righe, inizio, quanti, esiti.data() + inizio);
        if (avanzamento) avanzamento(inizio + quanti);
    }
}

} // namespace vm::filtri

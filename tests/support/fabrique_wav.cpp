#include "support/fabrique_wav.h"

#include <QtEndian>
#include <algorithm>

namespace pavelin::test {

namespace {
template <typename T>
void Ajouter(QByteArray& o, T v)
{
    char b[sizeof v];
    qToLittleEndian(v, b);
    o.append(b, sizeof v);
}
void Ajouter32(QByteArray& o, std::uint32_t v) { Ajouter(o, v); }
void Ajouter16(QByteArray& o, std::uint16_t v) { Ajouter(o, v); }

constexpr std::uint32_t TailleDansDs64 = 0xFFFFFFFF;
}  // namespace

FabriqueWav& FabriqueWav::Echantillons16(const std::vector<std::int16_t>& valeurs)
{
    echantillons.clear();
    for (std::int16_t v : valeurs)
        Ajouter16(echantillons, static_cast<std::uint16_t>(v));
    return *this;
}

QByteArray FabriqueWav::Format() const
{
    const int alignement = canaux * bits / 8;
    QByteArray fmt;
    Ajouter16(fmt, format);
    Ajouter16(fmt, static_cast<std::uint16_t>(canaux));
    Ajouter32(fmt, static_cast<std::uint32_t>(frequence));
    Ajouter32(fmt, static_cast<std::uint32_t>(frequence * alignement));
    Ajouter16(fmt, static_cast<std::uint16_t>(alignement));
    Ajouter16(fmt, static_cast<std::uint16_t>(bits));
    if (tailleFmt >= 18)
        Ajouter16(fmt, static_cast<std::uint16_t>(tailleFmt - 18));
    if (format == 0xFFFE && tailleFmt >= 40) {
        Ajouter16(fmt, static_cast<std::uint16_t>(bits));  // valid bits
        Ajouter32(fmt, canaux == 1 ? 0x4u : 0x3u);         // speakers: centre, or left and right
        Ajouter16(fmt, sousFormat);
        fmt.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    }
    fmt.append(QByteArray(std::max<qsizetype>(0, tailleFmt - fmt.size()), '\0'));
    return fmt.left(tailleFmt);
}

QByteArray FabriqueWav::Octets() const
{
    const auto tailleData =
        static_cast<std::uint64_t>(tailleDataAnnoncee < 0 ? echantillons.size() : tailleDataAnnoncee);
    QByteArray apresDs64 = chunksAvantFmt;
    apresDs64.append("fmt ");
    Ajouter32(apresDs64, static_cast<std::uint32_t>(tailleFmt));
    apresDs64.append(Format());
    apresDs64.append(chunkAvantData);
    apresDs64.append("data");
    Ajouter32(apresDs64, rf64 ? TailleDansDs64 : static_cast<std::uint32_t>(tailleData));
    const qsizetype tailleEntetes = 4 + (rf64 ? 36 : 0) + apresDs64.size();

    QByteArray fichier(rf64 ? "RF64" : "RIFF");
    Ajouter32(fichier, rf64 ? TailleDansDs64 : static_cast<std::uint32_t>(tailleEntetes + echantillons.size()));
    fichier.append("WAVE");
    if (rf64) {
        const qsizetype octetsParTrame = canaux * bits / 8;
        fichier.append("ds64");
        Ajouter32(fichier, 28);
        Ajouter<std::uint64_t>(fichier, tailleEntetes + tailleData);
        Ajouter<std::uint64_t>(fichier, tailleData);
        Ajouter<std::uint64_t>(fichier, octetsParTrame > 0 ? tailleData / octetsParTrame : 0);
        Ajouter32(fichier, 0);  // no table of other chunk sizes
    }
    fichier.append(apresDs64);
    fichier.append(echantillons);
    return fichier;
}

QByteArray Chunk(const char* tag, const QByteArray& corps)
{
    QByteArray chunk(tag, 4);
    Ajouter32(chunk, static_cast<std::uint32_t>(corps.size()));
    chunk.append(corps);
    if (corps.size() % 2 != 0)
        chunk.append('\0');
    return chunk;
}

QByteArray ChunkBext(const char* description) { return Chunk("bext", QByteArray(description).leftJustified(602, '\0')); }

std::vector<DispositionWav> DispositionsWav()
{
    using Changement = void (*)(FabriqueWav&);
    const std::pair<const char*, Changement> changements[] = {
        {"Canonique", [](FabriqueWav&) {}},
        {"Fmt18", [](FabriqueWav& w) { w.tailleFmt = 18; }},
        {"Fmt40", [](FabriqueWav& w) { w.tailleFmt = 40; }},
        {"ListAvecSousChunkImpair",
         [](FabriqueWav& w) { w.chunkAvantData = Chunk("LIST", "INFO" + Chunk("ISFT", "Lavf59.27.100")); }},
        // A description that starts with the word the data chunk is tagged with.
        {"BextAvantFmt", [](FabriqueWav& w) { w.chunksAvantFmt = ChunkBext("data du matin, entretien"); }},
        {"JunkAvantFmt", [](FabriqueWav& w) { w.chunksAvantFmt = Chunk("JUNK", QByteArray(28, '\0')); }},
        {"Fact", [](FabriqueWav& w) { w.chunkAvantData = Chunk("fact", QByteArray("\x0c\0\0\0", 4)); }},
        {"DataApresLOctet255", [](FabriqueWav& w) { w.chunkAvantData = Chunk("JUNK", QByteArray(300, '\0')); }},
        {"MotDataDansUnCommentaire",
         [](FabriqueWav& w) { w.chunkAvantData = Chunk("LIST", "INFO" + Chunk("ICMT", "Entretien, metadata")); }},
        {"ChunkImpairSansOctetDeBourrage",
         [](FabriqueWav& w) {
             w.chunkAvantData = Chunk("iXML", "<BWF/>x").chopped(1) + Chunk("LIST", "INFO" + Chunk("INAM", "Lucie"));
         }},
        {"ExtensiblePcm",
         [](FabriqueWav& w) {
             w.format = 0xFFFE;
             w.tailleFmt = 40;
         }},
        {"Rf64", [](FabriqueWav& w) { w.rf64 = true; }},
    };
    std::vector<DispositionWav> dispositions;
    for (const std::int16_t canaux : {1, 2}) {
        FabriqueWav canonique;
        canonique.canaux = canaux;
        canonique.Echantillons16({0, 1, -1, 32767, -32768, 255, 256, -257, 12345, -12345, -32513, -32512});
        for (const auto& [nom, changer] : changements) {
            FabriqueWav wav = canonique;
            changer(wav);
            dispositions.push_back({nom + std::string(canaux == 1 ? "Mono" : "Stereo"), wav, canonique});
        }
    }
    return dispositions;
}

}  // namespace pavelin::test

#include "support/fabrique_wav.h"

#include <QtEndian>
#include <algorithm>

namespace pavelin::test {

namespace {
template <typename T>
void Ajouter(QByteArray& o, T v, bool grosBoutiste = false)
{
    char b[sizeof v];
    if (grosBoutiste)
        qToBigEndian(v, b);
    else
        qToLittleEndian(v, b);
    o.append(b, sizeof v);
}
void Ajouter32(QByteArray& o, std::uint32_t v, bool grosBoutiste = false) { Ajouter(o, v, grosBoutiste); }
void Ajouter16(QByteArray& o, std::uint16_t v, bool grosBoutiste = false) { Ajouter(o, v, grosBoutiste); }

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
    Ajouter16(fmt, format, rifx);
    Ajouter16(fmt, static_cast<std::uint16_t>(canaux), rifx);
    Ajouter32(fmt, static_cast<std::uint32_t>(frequence), rifx);
    Ajouter32(fmt, static_cast<std::uint32_t>(frequence * alignement), rifx);
    Ajouter16(fmt, static_cast<std::uint16_t>(alignement), rifx);
    Ajouter16(fmt, static_cast<std::uint16_t>(bits), rifx);
    if (tailleFmt >= 18)
        Ajouter16(fmt, static_cast<std::uint16_t>(tailleFmt - 18), rifx);
    if (format == 0xFFFE && tailleFmt >= 40) {
        Ajouter16(fmt, static_cast<std::uint16_t>(bits));  // valid bits
        Ajouter32(fmt, canaux == 1 ? 0x4u : 0x3u);         // speakers: centre, or left and right
        Ajouter16(fmt, sousFormat);
        fmt.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    }
    fmt.append(QByteArray(std::max<qsizetype>(0, tailleFmt - fmt.size()), '\0'));
    return fmt.left(tailleFmt);
}

QByteArray FabriqueWav::OctetsEchantillons() const
{
    QByteArray octets = echantillons;
    const int largeur = bits / 8;
    if (rifx && largeur > 1)
        for (qsizetype i = 0; i + largeur <= octets.size(); i += largeur)
            std::reverse(octets.begin() + i, octets.begin() + i + largeur);
    return octets;
}

QByteArray FabriqueWav::Octets() const
{
    const auto tailleData =
        static_cast<std::uint64_t>(tailleDataAnnoncee < 0 ? echantillons.size() : tailleDataAnnoncee);
    QByteArray apresDs64 = chunksAvantFmt;
    apresDs64.append("fmt ");
    Ajouter32(apresDs64, static_cast<std::uint32_t>(tailleFmt), rifx);
    apresDs64.append(Format());
    apresDs64.append(chunkAvantData);
    apresDs64.append("data");
    Ajouter32(apresDs64, rf64 ? TailleDansDs64 : static_cast<std::uint32_t>(tailleData), rifx);
    const qsizetype tailleEntetes = 4 + (rf64 ? 36 : 0) + apresDs64.size();
    QByteArray apresEntetes = OctetsEchantillons();
    if (!chunksApresData.isEmpty() && apresEntetes.size() % 2 != 0)
        apresEntetes.append('\0');
    apresEntetes.append(chunksApresData);

    QByteArray fichier(rf64 ? "RF64" : rifx ? "RIFX" : "RIFF");
    Ajouter32(fichier, rf64 ? TailleDansDs64 : static_cast<std::uint32_t>(tailleEntetes + apresEntetes.size()), rifx);
    fichier.append("WAVE");
    if (rf64) {
        const qsizetype octetsParTrame = canaux * bits / 8;
        fichier.append("ds64");
        Ajouter32(fichier, 28);
        Ajouter<std::uint64_t>(fichier, tailleEntetes + tailleData + chunksApresData.size());
        Ajouter<std::uint64_t>(fichier, tailleData);
        Ajouter<std::uint64_t>(fichier, octetsParTrame > 0 ? tailleData / octetsParTrame : 0);
        Ajouter32(fichier, 0);  // no table of other chunk sizes
    }
    fichier.append(apresDs64);
    fichier.append(apresEntetes);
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
    // Changes the file's layout (the first), or its samples too (the canonical file's with them).
    using Changement = void (*)(FabriqueWav&, FabriqueWav&);
    const std::pair<const char*, Changement> changements[] = {
        {"Canonique", [](FabriqueWav&, FabriqueWav&) {}},
        {"Fmt18", [](FabriqueWav& w, FabriqueWav&) { w.tailleFmt = 18; }},
        {"Fmt40", [](FabriqueWav& w, FabriqueWav&) { w.tailleFmt = 40; }},
        {"ListAvecSousChunkImpair",
         [](FabriqueWav& w, FabriqueWav&) { w.chunkAvantData = Chunk("LIST", "INFO" + Chunk("ISFT", "Lavf59.27.100")); }},
        // A description that starts with the word the data chunk is tagged with.
        {"BextAvantFmt", [](FabriqueWav& w, FabriqueWav&) { w.chunksAvantFmt = ChunkBext("data du matin, entretien"); }},
        {"JunkAvantFmt", [](FabriqueWav& w, FabriqueWav&) { w.chunksAvantFmt = Chunk("JUNK", QByteArray(28, '\0')); }},
        {"Fact", [](FabriqueWav& w, FabriqueWav&) { w.chunkAvantData = Chunk("fact", QByteArray("\x0c\0\0\0", 4)); }},
        {"DataApresLOctet255", [](FabriqueWav& w, FabriqueWav&) { w.chunkAvantData = Chunk("JUNK", QByteArray(300, '\0')); }},
        {"MotDataDansUnCommentaire",
         [](FabriqueWav& w, FabriqueWav&) {
             w.chunkAvantData = Chunk("LIST", "INFO" + Chunk("ICMT", "Entretien, metadata"));
         }},
        {"ChunkImpairSansOctetDeBourrage",
         [](FabriqueWav& w, FabriqueWav&) {
             w.chunkAvantData = Chunk("iXML", "<BWF/>x").chopped(1) + Chunk("LIST", "INFO" + Chunk("INAM", "Lucie"));
         }},
        // The pad byte left out before a LIST chunk whose size (32) reads as a tag's last character where the
        // pad byte would have been; "data" inside its comment.
        {"BourrageManquantAvantListDeTailleLisible",
         [](FabriqueWav& w, FabriqueWav&) {
             w.chunkAvantData = Chunk("iXML", "<BWF/>x").chopped(1) + Chunk("LIST", "INFO" + Chunk("ICMT", "Entretien, metadata"));
         }},
        // The same with the data chunk past byte 255, and no "data" before it.
        {"BourrageManquantEtDataApresLOctet255",
         [](FabriqueWav& w, FabriqueWav&) {
             w.chunkAvantData = Chunk("JUNK", QByteArray(200, '\0')) + Chunk("iXML", "<BWF/>x").chopped(1) +
                                Chunk("LIST", "INFO" + Chunk("INAM", "Entretien avec Lucie, printemps"));
         }},
        // Half a stereo frame, then a chunk: the missing half reads as zero, as at the file's end.
        {"DemiTrameSuivieDUnChunk",
         [](FabriqueWav& w, FabriqueWav& canonique) {
             canonique.echantillons.chop(2);
             w.echantillons = canonique.echantillons;
             w.chunksApresData = Chunk("LIST", "INFO" + Chunk("INAM", "Lucie"));
         }},
        {"ExtensiblePcm",
         [](FabriqueWav& w, FabriqueWav&) {
             w.format = 0xFFFE;
             w.tailleFmt = 40;
         }},
        {"Rf64", [](FabriqueWav& w, FabriqueWav&) { w.rf64 = true; }},
        {"Rifx", [](FabriqueWav& w, FabriqueWav&) { w.rifx = true; }},
    };
    std::vector<DispositionWav> dispositions;
    for (const std::int16_t canaux : {1, 2}) {
        for (const auto& [nom, changer] : changements) {
            FabriqueWav canonique;
            canonique.canaux = canaux;
            canonique.Echantillons16({0, 1, -1, 32767, -32768, 255, 256, -257, 12345, -12345, -32513, -32512});
            FabriqueWav wav = canonique;
            changer(wav, canonique);
            dispositions.push_back({nom + std::string(canaux == 1 ? "Mono" : "Stereo"), wav, canonique});
        }
    }
    return dispositions;
}

}  // namespace pavelin::test

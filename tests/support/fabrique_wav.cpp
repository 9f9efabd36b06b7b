#include "support/fabrique_wav.h"

#include <QtEndian>

namespace pavelin::test {

namespace {
void Ajouter32(QByteArray& o, std::uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    o.append(b, 4);
}
void Ajouter16(QByteArray& o, std::uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    o.append(b, 2);
}
}  // namespace

FabriqueWav& FabriqueWav::Echantillons16(const std::vector<std::int16_t>& valeurs)
{
    echantillons.clear();
    for (std::int16_t v : valeurs)
        Ajouter16(echantillons, static_cast<std::uint16_t>(v));
    return *this;
}

QByteArray FabriqueWav::Octets() const
{
    const int alignement = canaux * bits / 8;
    QByteArray fmt;
    Ajouter16(fmt, format);
    Ajouter16(fmt, static_cast<std::uint16_t>(canaux));
    Ajouter32(fmt, static_cast<std::uint32_t>(frequence));
    Ajouter32(fmt, static_cast<std::uint32_t>(frequence * alignement));
    Ajouter16(fmt, static_cast<std::uint16_t>(alignement));
    Ajouter16(fmt, static_cast<std::uint16_t>(bits));
    fmt.append(QByteArray(tailleFmt - 16, '\0'));

    const auto tailleData = static_cast<std::uint32_t>(
        tailleDataAnnoncee < 0 ? echantillons.size() : tailleDataAnnoncee);
    QByteArray corps("WAVE");
    corps.append("fmt ");
    Ajouter32(corps, static_cast<std::uint32_t>(tailleFmt));
    corps.append(fmt);
    corps.append(chunkAvantData);
    corps.append("data");
    Ajouter32(corps, tailleData);
    corps.append(echantillons);

    QByteArray fichier("RIFF");
    Ajouter32(fichier, static_cast<std::uint32_t>(corps.size()));
    fichier.append(corps);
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

}  // namespace pavelin::test

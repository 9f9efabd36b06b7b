#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace pavelin::test {

// A WAV file's bytes, built field by field for tests.
struct FabriqueWav {
    std::uint16_t format = 1;             // 0xFFFE: the extensible form, with a 40-byte format chunk
    std::int16_t canaux = 2;
    std::int16_t bits = 16;
    std::int32_t frequence = 44100;
    std::int32_t tailleFmt = 16;          // more adds zero bytes to the format chunk
    QByteArray chunkAvantData;            // a whole chunk (tag, size, body) placed before "data"
    std::int64_t tailleDataAnnoncee = -1; // -1: the real size of the samples
    QByteArray echantillons;

    // Little-endian 16-bit samples, channels interleaved.
    FabriqueWav& Echantillons16(const std::vector<std::int16_t>& valeurs);
    QByteArray Octets() const;
};

// A RIFF chunk: its tag, its 32-bit size and its body, with a pad byte after a body of odd size.
QByteArray Chunk(const char* tag, const QByteArray& corps);

}  // namespace pavelin::test

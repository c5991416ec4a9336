#pragma once
// The constellations a level can draw. Their names are also the keys of their texts and art.
#include <string>

namespace sv {

enum class TypeConstelation : int {
    NINGUNO = 0,
    Tauro,
    Geminis,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Escorpio,
    Sagitario,
    Capricornio,
    Acuario,
    Piscis,
    Orion,
    OsaMayor,
    Draco,
    Ofiuco,
    CruzDelSur,
    Andromeda,
    Aquila,
    Ara,
    ArgoNavis,
    Auriga,
    Bootes,
    CanisMajor,
    CanisMinor,
    Casiopea,
    Centaurus,
    Cefeo,
    Cetus,
    CoronaAutralis,
    Corvus,
    Crater,
    Cygnus,
    Delphinus,
    Equuleus,
    Eridanus,
    hercules,
    Hidra,
    Lepus,
    Lupus,
    Pegaso,
    Perseo,
    PicisAustrinus,
    Sagitta,
    Serpen,
    Triangulum,
    UrsaMinor,
    Aries,
    CoronaBorealis,
    Lyra,
};

inline constexpr int kTypeConstelationCount = 50;

/// The enumeration name ("Tauro"); a number that names no constellation gives its digits.
std::string TypeConstelationName(TypeConstelation type);

}  // namespace sv

/*
 * Hands out one shared constant object built on first use; its texts fill the struct by position,
 * so both orders must agree.
 */
#include "core/programinfo.h"

namespace motra::core {

const Programminfo& Info() {
    static const Programminfo info{
        "MOTRA",
        "3.64",
        "Stand: 27.12.2026",
        "https://motra.example.org/download/",
        "Programmierung und Gestaltung: das Motra-Team",
        "Motra-Projekt für den Physikunterricht",
        "https://motra.example.org/",
        "https://motra.example.org/unterricht/",
    };
    return info;
}

}  // namespace motra::core

// --help, --version and unknown "--" options.
#include "run/long_options.h"

namespace kuplo {

#ifndef KUPLO_VERSION
#define KUPLO_VERSION "1.1"
#endif

std::string usageText(const std::string& moreOptions) {
  return "K\x84ytt\x94: kuplo [/O] [/FILE nimi] [/DELBOX]\n"
         "       kuplo --help | -h | --version\n"
         "Hinnoittelee Telixin k\x84ytt\x94lokin boksipuhelut ja n\x84ytt\x84\x84 ne koko\n"
         "p\x84\x84tteen n\x84yt\x94ll\x84 (v\x84hint\x84\x84n 80 x 25).\n"
         "\n"
         "Valitsimet (miss\x84 tahansa rivill\x84, isoin tai pienin kirjaimin):\n"
         "  /O           lyhent\x84\x84 k\x84ytt\x94lokin hinnoiteltuihin puheluihin\n"
         "  /FILE nimi   lukee k\x84ytt\x94lokina tiedoston nimi eik\x84 TELIX.USE:n\n"
         "  /DELBOX      poistaa lopuksi kuplo.boxista boksit, joille ei soitettu\n"
         "  -h, --help   tulostaa t\x84m\x84n tekstin\n"
         "  --version    tulostaa version\n"
         "\n"
         "Ilman n\x84ytt\x94\x84, skripteille:\n" +
         moreOptions +
         "\n"
         "Tiedostot nykyisess\x84 hakemistossa (koodisivu 437, kirjainkoko vapaa):\n"
         "  TELIX.USE    k\x84ytt\x94loki\n"
         "  kuplo.tar    tariffiryhm\x84t (tarvitaan)\n"
         "  kuplo.ap     arkipyh\x84t (tarvitaan; kuplo --holidays VUOSI tekee sen)\n"
         "  kuplo.box    boksit ja niiden puhelinnumerot\n"
         "  kuplo.his    laskutuskausien ennusteet, kuplon kirjoittama\n"
         "  kuplo.prn    kirjoittimen alustus (vapaaehtoinen)\n"
         "  kuplo.prt    tulosteet, joita kirjoitin ei ottanut vastaan\n"
         "\n"
         "N\x84pp\x84imet: B boksiraportti (yl\x94s/alas selaa), K kuukausiraportti,\n"
         "P p\x84iv\x84raportti, G graafi, T tulostusvalikko, Q tai Esc lopettaa,\n"
         "F10 tai Ctrl-C lopettaa heti.\n"
         "\n"
         "Ohje: man kuplo (l\x84hdekoodissa doc/kuplo.1).\n";
}

std::string versionText() { return std::string("kuplo ") + KUPLO_VERSION + "\n"; }

std::optional<int> answerHelpOrVersion(Platform& platform, const std::vector<std::string>& args,
                                       const std::string& moreOptions) {
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      platform.writeStdout(usageText(moreOptions));
      return 0;
    }
    if (arg == "--version") {
      platform.writeStdout(versionText());
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<int> refuseUnknownOption(Platform& platform, const std::vector<std::string>& args) {
  for (const auto& arg : args) {
    if (arg.starts_with("--")) {
      platform.writeStderr("kuplo: tuntematon valitsin " + arg + " (kuplo --help kertoo valitsimet)\n");
      return 2;
    }
  }
  return std::nullopt;
}

}  // namespace kuplo

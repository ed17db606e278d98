// --help, --version and unknown "--" options.
#include "run/long_options.h"

#include "frame/messages.h"
#include "platform/cp437.h"
#include "platform/install_places.h"
#include "platform/translation.h"

namespace kuplo {

#ifndef KUPLO_VERSION
// Answers --help and --version and turns away "--" options that nobody knows. Both checks walk the
// arguments in order and return an exit status when the run is to end, or nullopt when it is to go
// on. answerHelpOrVersion has to be asked first, because refuseUnknownOption lets only --no-lock
// through and would refuse --help as well. The macros are fallbacks: a value defined by the build
// takes their place.
#define KUPLO_VERSION "1.1"
#endif
#ifndef KUPLO_EXAMPLES_DIR
#define KUPLO_EXAMPLES_DIR "/usr/local/share/doc/kuplo/examples"
#endif
#ifndef KUPLO_EXAMPLES_RELATIVE
#define KUPLO_EXAMPLES_RELATIVE "share/doc/kuplo/examples"
#endif
#ifndef KUPLO_BUILD_DIR
#define KUPLO_BUILD_DIR ""
#endif
#ifndef KUPLO_SOURCE_EXAMPLES
#define KUPLO_SOURCE_EXAMPLES ""
#endif

namespace {

// The example files' place as it is on this machine.
std::string examplesText() {
  // The candidate places go in together and one directory comes back. An empty answer selects the
  // text that points to the source tree instead.
  const std::string found =
      examplesDirectory({KUPLO_BUILD_DIR, KUPLO_SOURCE_EXAMPLES, KUPLO_EXAMPLES_RELATIVE, KUPLO_EXAMPLES_DIR});
  if (found.empty()) return L_("  (ei asennettuina: lähdekoodissa examples/)\n");
  // The path is converted because the usage text around it is in code page 437.
  return fill(L_("  %s (lähdekoodissa examples/)\n"), {utf8ToCp437(found)});
}

}  // namespace

// The text is joined from separately translated pieces, so that the batch options and the
// examples' place can stand in the middle of it. The lines in moreOptions bring their own line
// ends; the "\n" after them makes the empty line before the next section. An option added to the
// program needs its line here, or in moreOptions if another layer answers it.
std::string usageText(const std::string& moreOptions) {
  return L_("Käyttö: kuplo [/O] [/FILE nimi] [/DELBOX]\n"
            "       kuplo --help | -h | --version\n"
            "Hinnoittelee Telixin käyttölokin boxipuhelut ja näyttää ne koko\n"
            "päätteen näytöllä (vähintään 80 x 25).\n"
            "\n"
            "Valitsimet (missä tahansa rivillä, isoin tai pienin kirjaimin):\n"
            "  /O           lyhentää käyttölokin hinnoiteltuihin puheluihin\n"
            "  /FILE nimi   lukee käyttölokina tiedoston nimi eikä TELIX.USE:n\n"
            "  /DELBOX      poistaa lopuksi kuplo.boxista boxit, joille ei soitettu\n"
            "  -h, --help   tulostaa tämän tekstin\n"
            "  --version    tulostaa version\n"
            "  --no-lock    ei lukitse hakemistoa: vain kun muuta KUPLOa ei ole käynnissä\n"
            "\n"
            "Ilman näyttöä, skripteille:\n") +
         moreOptions + "\n" +
         L_("Tiedostot nykyisessä hakemistossa (koodisivu 437, kirjainkoko vapaa):\n"
            "  TELIX.USE    käyttöloki\n"
            "  kuplo.tar    tariffiryhmät (tarvitaan)\n"
            "  kuplo.ap     arkipyhät (tarvitaan; kuplo --holidays VUOSI tekee sen)\n"
            "  kuplo.box    boxit ja niiden puhelinnumerot\n"
            "  kuplo.his    laskutuskausien ennusteet, kuplon kirjoittama\n"
            "  kuplo.prn    kirjoittimen alustus (vapaaehtoinen)\n"
            "  kuplo.prt    tulosteet, joita kirjoitin ei ottanut vastaan\n"
            "Esimerkit näistä tiedostoista (kuplo.tar, kuplo.box, kuplo.ap, kuplo.prn\n"
            "ja lyhyt TELIX.USE) kopioitaviksi ja muokattaviksi:\n") +
         examplesText() + "\n" +
         L_("Näppäimet: B boxiraportti (ylös/alas selaa), K kuukausiraportti,\n"
            "P päiväraportti, G graafi, T tulostusvalikko, Q tai Esc lopettaa,\n"
            "F10 tai Ctrl-C lopettaa heti.\n"
            "\n"
            "Ohje: man kuplo (lähdekoodissa doc/kuplo.1).\n");
}

// With the fallback version this gives "kuplo 1.1" and a line end.
std::string versionText() { return std::string("kuplo ") + KUPLO_VERSION + "\n"; }

std::optional<int> answerHelpOrVersion(Process& process, const std::vector<std::string>& args,
                                       const std::string& moreOptions) {
  // The first match decides: "--version --help" prints the version only. Position does not matter
  // otherwise, so -h is answered even right after /FILE.
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      process.writeStdout(usageText(moreOptions));
      return 0;
    }
    if (arg == "--version") {
      process.writeStdout(versionText());
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<int> refuseUnknownOption(Process& process, const std::vector<std::string>& args) {
  for (const auto& arg : args) {
    // --no-lock passes because the run sequence reads it later, when it takes the directory lock.
    // A bare "--" is refused too, while an option with a single dash is not looked at here. Batch
    // options do not get this far, since runChosen hands a batch run over before it calls this.
    if (arg.starts_with("--") && arg != "--no-lock") {
      process.writeStderr("kuplo: " + unknownOption(arg) + "\n");
      // Status 2 is also what runChosen returns for an error in the command line.
      return 2;
    }
  }
  return std::nullopt;
}

}  // namespace kuplo

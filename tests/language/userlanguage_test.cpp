// Setting up the user's locale in a program's own process.
#include "language/userlanguage.h"
#include "userlocale.h"

#include <wx/translation.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The user's locale for one test; the test program's C locale and English
// texts come back afterwards, also when the test fails.
class UserLocaleFixture : public testing::Test
{
protected:
    void TearDown() override { UseTestLocale(); }
};

std::string Printed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

}  // namespace

TEST_F(UserLocaleFixture, TextsAreTranslatedWhileNumbersKeepTheirPoint)
{
    if (!UseUserLocale("de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed (add it to /etc/locale.gen, run locale-gen)";
    // The user's locale is in force for everything but numbers...
    EXPECT_EQ(std::string(std::setlocale(LC_MESSAGES, nullptr)), "de_DE.UTF-8");
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
    EXPECT_EQ(Printed(0.008), "0.008");
    EXPECT_EQ(wxString::Format("%.1f", -3.983), "-4.0");
    // ...and the program's and the toolkit's texts are German.
    EXPECT_EQ(wxGetTranslation("Warning"), "Warnung");
    EXPECT_EQ(wxGetTranslation("Cancel"), "Abbrechen");
}

TEST_F(UserLocaleFixture, FrenchTextsWithTheirOwnAccelerators)
{
    if (!UseUserLocale("fr_FR.UTF-8"))
        GTEST_SKIP() << "fr_FR.UTF-8 is not installed (add it to /etc/locale.gen, run locale-gen)";
    EXPECT_EQ(Printed(51.025), "51.025");
    EXPECT_EQ(wxGetTranslation("&KEEP ALL"), "Tout &conserver");
    EXPECT_EQ(wxGetTranslation("Extracted EXIF from %i out of %i files.\n"),
              wxString::FromUTF8("EXIF extrait de %i fichiers sur %i.\n"));
}

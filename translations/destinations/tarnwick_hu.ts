<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Verzió %1 (build %2)</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Contact</source>
        <translation>Kapcsolat</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Az Ön üzenete</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Ez az alkalmazás ingyenes segédeszköz a Vandrel mérőtermékekkel végzett munkához szerszámgépeken. A megadott adatokból a Vandrel mérőciklusok NC-hívásait írja meg. Aki az alkalmazást vagy a ciklusokat telepíti, elfogadja az itt leírt szavatossági és felelősségi kizárásokat.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>Az első használat előtt ellenőrizze, hogy a makrószoftver és paraméterei helyesen vannak-e beállítva a gépen: a hibás paraméterek váratlanul mozgathatják és károsíthatják a gépet. Az alkalmazásba és a vezérlésbe bevitt adatokért Ön felel.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>Az alkalmazás puszta megnyitása nem gyűjt személyes adatokat.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Kedvencek</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Egy makróhívást az oldala csillag gombjával tarthat meg; kedvencei itt láthatók.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>Válasszon terméket a kezdőlapon vagy a menüben, majd kövesse az ablak alján látható lépéseket.</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>Gépek</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Mértékegység</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Versiunea %1 (build %2)</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Mesajul dumneavoastră</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Această aplicație este un ajutor gratuit pentru lucrul cu produsele de măsurare Vandrel pe mașini-unelte. Din datele introduse scrie apeluri NC ale ciclurilor de măsurare Vandrel. Cine instalează aplicația sau ciclurile acceptă excluderile de garanție și de răspundere menționate aici.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>Înainte de prima utilizare verificați dacă software-ul de macrocomenzi și parametrii săi sunt configurați corect pe mașină: parametrii greșiți pot mișca mașina neașteptat și o pot deteriora. Răspundeți pentru ceea ce introduceți în aplicație și în comandă.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>Simpla deschidere a aplicației nu colectează date personale.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Păstrați un apel de macro cu butonul stea al paginii sale; favoritele dumneavoastră sunt listate aici.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>Alegeți un produs pe pagina principală sau în meniu, apoi urmați pașii afișați în partea de jos a ferestrei.</translation>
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
        <translation>Mașini</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unitate de măsură</translation>
    </message>
</context>
</TS>

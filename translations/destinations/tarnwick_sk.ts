<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Verzia %1 (zostavenie %2)</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Vaša správa</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Táto aplikácia je bezplatnou pomôckou pre prácu s meracími produktmi Vandrel na obrábacích strojoch. Z vašich zadaní píše NC volania meracích cyklov Vandrel. Kto inštaluje aplikáciu alebo cykly, prijíma tu uvedené vylúčenia záruky a zodpovednosti.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>Pred prvým použitím skontrolujte, či je softvér makier a jeho parametre na stroji správne nastavený: chybné parametre môžu stroj nečakane rozpohybovať a poškodiť. Za to, čo zadáte do aplikácie a do riadenia, zodpovedáte vy.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>Samotným otvorením aplikácie sa nezbierajú žiadne osobné údaje.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Obľúbené</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Volanie makra si uložíte hviezdičkou na jeho stránke; vaše obľúbené sú uvedené tu.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>Vyberte produkt na domovskej stránke alebo v ponuke a potom postupujte podľa krokov zobrazených dole v okne.</translation>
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
        <translation>Stroje</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Merná jednotka</translation>
    </message>
</context>
</TS>

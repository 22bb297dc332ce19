<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Verze %1 (sestavení %2)</translation>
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
        <translation>Vaše zpráva</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Tato aplikace je bezplatnou pomůckou pro práci s měřicími produkty Vandrel na obráběcích strojích. Z vašich zadání píše NC volání měřicích cyklů Vandrel. Kdo aplikaci nebo cykly instaluje, přijímá zde uvedená vyloučení záruky a odpovědnosti.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>Před prvním použitím zkontrolujte, zda je software maker a jeho parametry na stroji správně nastaven: chybné parametry mohou stroj nečekaně rozpohybovat a poškodit. Za to, co zadáte do aplikace a do řízení, odpovídáte vy.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>Samotným otevřením aplikace se nesbírají žádné osobní údaje.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Volání makra uložíte hvězdičkou na jeho stránce; vaše oblíbené jsou uvedeny zde.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>Vyberte produkt na domovské stránce nebo v nabídce a pak postupujte podle kroků zobrazených dole v okně.</translation>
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
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Měrná jednotka</translation>
    </message>
</context>
</TS>

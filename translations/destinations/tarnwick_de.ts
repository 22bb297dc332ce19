<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (Build %2)</translation>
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
        <translation>Ihre Nachricht</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Diese App ist ein kostenloses Hilfsmittel für die Arbeit mit Vandrel-Messprodukten an Werkzeugmaschinen. Sie schreibt aus Ihren Eingaben NC-Aufrufe der Vandrel-Messzyklen. Wer die App oder die Zyklen installiert, erkennt die hier genannten Ausschlüsse von Gewährleistung und Haftung an.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>Prüfen Sie vor dem ersten Einsatz, ob die Makrosoftware und ihre Parameter an der Maschine richtig eingerichtet sind: falsche Parameter können die Maschine unerwartet bewegen und beschädigen. Für Ihre Eingaben in die App und in die Steuerung sind Sie verantwortlich.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>Durch das bloße Öffnen der App werden keine personenbezogenen Daten erhoben.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Behalten Sie einen Makroaufruf mit dem Stern seiner Seite; Ihre Favoriten stehen hier.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>Wählen Sie ein Produkt auf der Startseite oder im Menü und folgen Sie dann den Schritten unten im Fenster.</translation>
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
        <translation>Maschinen</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Maßeinheit</translation>
    </message>
</context>
</TS>

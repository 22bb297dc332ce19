<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Alapértelmezett vezérlés beállítása</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>Alapértelmezett vezérlés</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Válasszon...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Alapértelmezett gép beállítása</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Alapértelmezett gép</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Tapintók</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Abszolút méretezés beállítása</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Relatív méretezés beállítása</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Kiválasztott nyelv</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>Következtetési idő megjelenítése</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Min. megbízhatóság</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>A géplista üres!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>Az ezen az oldalon végzett módosítások nem mentődnek: a beállításfájl változatlan marad</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Hiba:
A beállítások módosításait nem sikerült menteni</translation>
    </message>
</context>
</TS>

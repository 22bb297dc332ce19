<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Měrná jednotka</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Nastavit výchozí řídicí systém</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>Výchozí řídicí systém</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Vybrat...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Nastavit výchozí stroj</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Výchozí stroj</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Dotykové sondy</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Nastavit absolutní kótu</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Nastavit relativní kótu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Zvolený jazyk</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>Zobrazit dobu inference</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Min. spolehlivost</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>Seznam strojů je prázdný!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>Změny na této stránce se neukládají: soubor nastavení zůstává beze změny</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Chyba:
Změny nastavení se nepodařilo uložit</translation>
    </message>
</context>
</TS>

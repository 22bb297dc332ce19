<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unit of measurement</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Set default control</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>Default control</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Set default machine</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Default machine</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Touch Probes</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Set absolute dimension</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Set relative dimension</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Selected language</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>Show inference time</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Min. confidence</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>Machine list is empty!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>Changes on this page are not saved: the settings file is left as it is</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Error:
The changes to the settings could not be saved</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Fijar control predeterminado</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>Control predeterminado</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Fijar máquina predeterminada</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Máquina predeterminada</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Palpadores</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Fijar cota absoluta</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Fijar cota relativa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Idioma seleccionado</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>Mostrar tiempo de inferencia</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Confianza mín.</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>¡La lista de máquinas está vacía!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>Los cambios de esta página no se guardan: el archivo de ajustes se deja tal como está</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Error:
No se pudieron guardar los cambios de los ajustes</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unidade de medida</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Definir comando predefinido</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>Comando predefinido</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Definir máquina predefinida</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Máquina predefinida</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Apalpadores</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Definir cota absoluta</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Definir cota relativa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Idioma selecionado</translation>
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
        <translation>Mostrar tempo de inferência</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Confiança mín.</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>A lista de máquinas está vazia!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>As alterações nesta página não são guardadas: o ficheiro de definições fica como está</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Erro:
Não foi possível guardar as alterações às definições</translation>
    </message>
</context>
</TS>

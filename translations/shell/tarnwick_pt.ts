<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>Passo %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>Tem a certeza de que pretende fechar a app?
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>Sair da app</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Não é possível com comando Fagor</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Não é possível com comando Heidenhain</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Apalpadores</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Apalpadores de ferramenta</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>Visite-nos em</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>Erro:
A base de dados está danificada</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Apalpadores</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>Apalpadores de ferramenta</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Máquinas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>Sobre esta app</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>Fresadora</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>Torno</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>Erro:
Não é possível ler o ficheiro de definições. Fica como está; as alterações às definições não são guardadas</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>A base de dados está bloqueada por outro programa</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Não é possível abrir a base de dados</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>Erro:
O ficheiro de definições é só de leitura. Fica como está; as alterações às definições não são guardadas</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>Erro:
A pasta do ficheiro de definições é só de leitura; as alterações às definições não são guardadas</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>Erro:
A base de dados é de uma versão mais recente da app. Só é lida; nada é guardado nela</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>Erro:
Já não há espaço para o ficheiro de definições; as alterações às definições podem não ser guardadas</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>Esta máquina já não existe</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>步骤 %1：%2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>确定要关闭此应用吗？
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>退出应用</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Fagor系统不支持</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Heidenhain系统不支持</translation>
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
        <translation>测头</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>对刀仪</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>访问我们</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>错误：
数据库已损坏</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>测头</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>对刀仪</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>机床</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>关于本应用</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>铣床</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>车床</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>错误：
无法读取设置文件。文件保持不变；设置的更改不会被保存</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>数据库已被另一个程序锁定</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>错误：
设置文件为只读。文件保持不变；设置的更改不会被保存</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>错误：
设置文件所在的文件夹为只读；设置的更改不会被保存</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>错误：
数据库来自更新版本的应用程序。它只会被读取，不会保存任何内容</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>错误:
设置文件已没有剩余空间；设置的更改可能无法保存</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>此机床已不存在</translation>
    </message>
</context>
</TS>

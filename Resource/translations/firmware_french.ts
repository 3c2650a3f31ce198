<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>Keyboard</name>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>3</source>
            <translation>3</translation>
        </message>
        <message>
            <source>4</source>
            <translation>4</translation>
        </message>
        <message>
            <source>5</source>
            <translation>5</translation>
        </message>
        <message>
            <source>6</source>
            <translation>6</translation>
        </message>
        <message>
            <source>7</source>
            <translation>7</translation>
        </message>
        <message>
            <source>8</source>
            <translation>8</translation>
        </message>
        <message>
            <source>9</source>
            <translation>9</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>=</source>
            <translation>=</translation>
        </message>
        <message>
            <source>！</source>
            <translation>！</translation>
        </message>
        <message>
            <source>@</source>
            <translation>@</translation>
        </message>
        <message>
            <source>#</source>
            <translation>#</translation>
        </message>
        <message>
            <source>$</source>
            <translation>$</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>^</source>
            <translation>^</translation>
        </message>
        <message>
            <source>&amp;&amp;</source>
            <translation>&amp;&amp;</translation>
        </message>
        <message>
            <source>*</source>
            <translation>*</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>)</source>
            <translation>)</translation>
        </message>
        <message>
            <source>_</source>
            <translation>_</translation>
        </message>
        <message>
            <source>,</source>
            <translation>,</translation>
        </message>
        <message>
            <source>~</source>
            <translation>~</translation>
        </message>
        <message>
            <source>/</source>
            <translation>/</translation>
        </message>
        <message>
            <source>`</source>
            <translation>`</translation>
        </message>
        <message>
            <source>.</source>
            <translation>.</translation>
        </message>
        <message>
            <source>{</source>
            <translation>{</translation>
        </message>
        <message>
            <source>}</source>
            <translation>}</translation>
        </message>
        <message>
            <source>[</source>
            <translation>[</translation>
        </message>
        <message>
            <source>]</source>
            <translation>]</translation>
        </message>
        <message>
            <source>|</source>
            <translation>|</translation>
        </message>
        <message>
            <source>\</source>
            <translation>\</translation>
        </message>
        <message>
            <source>:</source>
            <translation>:</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>"</source>
            <translation>"</translation>
        </message>
        <message>
            <source>'</source>
            <translation>'</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>?</source>
            <translation>?</translation>
        </message>
        <message>
            <source>123</source>
            <translation>123</translation>
        </message>
        <message>
            <source>abc</source>
            <translation>abc</translation>
        </message>
        <message>
            <source>%#</source>
            <translation>%#</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>1/2</source>
            <translation>1/2</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Build</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Contrôle</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Infos</translation>
        </message>
    </context>
    <context>
        <name>OneButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>TwoButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>Vérification des
informations de version...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>Réseau faible, vérifiez
le réseau et réessayez !</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>Téléchargement...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>Erreur de mise à jour</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>Installation...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>Mise à jour terminée, redémarrez</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>C'est la dernière version.</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>Une nouvelle version est disponible.</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>Téléchargement du noyau...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>Téléchargement du contrôle...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>Téléchargement des bibliothèques...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>Téléchargement du logiciel...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>Nouvelle version trouvée.
Mettre à jour ?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
    </context>
    <context>
        <name>myServer</name>
        <message>
            <source>Storage space is not enough</source>
            <translation>Espace de stockage insuffisant</translation>
        </message>
        <message>
            <source>Receive file</source>
            <translation>Réception du fichier</translation>
        </message>
        <message>
            <source>Receive file failure</source>
            <translation>Échec de la réception</translation>
        </message>
        <message>
            <source>Abort file transfer</source>
            <translation>Transfert de fichier annulé</translation>
        </message>
        <message>
            <source>CRC ERROR</source>
            <translation>ERREUR CRC</translation>
        </message>
        <message>
            <source>The file could not be saved.</source>
            <translation>Le fichier n'a pas pu être enregistré.</translation>
        </message>
        <message>
            <source>Please check network,
try again!</source>
            <translation>Vérifiez le réseau,
puis réessayez !</translation>
        </message>
    </context>
</TS>
